// Fuzz target: any bytes as alcools.txt, the additive catalogue. Beyond not crashing, what the
// program writes from it must read back the same, and a second save must be
// stable (see AllerRetourFichiers).

#include "CibleFuzz.h"
#include "support/AllerRetourFichiers.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    (void)argc;
    CibleFuzz::demarrer((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    CibleFuzz::exiger(AllerRetourFichiers::verifierAlcools(CibleFuzz::octets(donnees, taille)));
    return 0;
}
