#pragma once

namespace agenda {

// The two kinds of item the database holds; access is granted per kind.
enum class TipoEntita { evento, promemoria };

} // namespace agenda
