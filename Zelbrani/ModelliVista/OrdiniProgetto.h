#pragma once

#include "ZelbraniKit/Modello/CompitoVista.h"

#include <memory>
#include <vector>

class Compito;

// The orders of a project page's waiting and done sections. Both sorts are stable: what
// the order does not separate keeps the order it came in.
namespace OrdiniProgetto {

// The oldest wait first, instants compared exactly; a snapshot without a start counts as
// waiting since the far future. Equal starts go by title as plain text (NFC, code points).
std::vector<CompitoVista> inAttesa(std::vector<CompitoVista> compiti);
// The latest done first; a task without a done date counts as done in the far past.
std::vector<std::shared_ptr<const Compito>> fatti(std::vector<std::shared_ptr<const Compito>> compiti);

} // namespace OrdiniProgetto
