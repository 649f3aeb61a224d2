#ifndef CIBLEFUZZ_H
#define CIBLEFUZZ_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: Qt started as the program starts it, and a
// broken property reported as a finding.
namespace CibleFuzz {

// Starts a QCoreApplication (the program's paths come from it) under a UTF-8
// locale, so that a run does not depend on the shell that started it.
void demarrer(const char* programme);

// The input as bytes.
QByteArray octets(const uint8_t* donnees, size_t taille);

// Nothing when `erreur` is empty; otherwise prints it and aborts, which
// libFuzzer records as a finding with the input that caused it.
void exiger(const QString& erreur);

} // namespace CibleFuzz

#endif
