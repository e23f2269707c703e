/*
 * Keeps a kit's entries as text in vociJSON; text that cannot be read gives an empty list.
 */
#include "ZelbraniKit/Modello/Kit.h"

#include "ZelbraniKit/Checklist/Checklist.h"

std::vector<VoceKit> Kit::voci() const
{
    return Checklist::leggi<std::vector<VoceKit>>(vociJSON).value_or(std::vector<VoceKit>{});
}

void Kit::impostaVoci(const std::vector<VoceKit>& voci)
{
    vociJSON = Checklist::scrivi(voci);
}
