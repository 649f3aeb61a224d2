// Fuzz target: any bytes as PARAM.INI, the options file. Beyond not crashing, what the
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
    CibleFuzz::exiger(AllerRetourFichiers::verifierParametres(CibleFuzz::octets(donnees, taille)));
    return 0;
}
