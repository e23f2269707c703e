#pragma once

// What the Settings window offers for one kind of data, given its access state.
enum class AzionePermesso { nessuna, chiedi, apriImpostazioni };
