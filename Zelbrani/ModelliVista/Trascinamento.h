#pragma once

#include <QString>
#include <QUuid>

#include <optional>

// The card a dragged project card is over. Enter and leave events may arrive out of order:
// a card's late leave never clears the card entered after it.
class Trascinamento {
public:
    const std::optional<QUuid>& sopra() const { return sopra_; }
    void entra(const QUuid& scheda) { sopra_ = scheda; }
    void esce(const QUuid& scheda)
    {
        if (sopra_ == scheda)
            sopra_.reset();
    }
    void finito() { sopra_.reset(); }

    // A drop may come from any program: only the 36-character form of a UUID, in either
    // case and with no blanks or braces, names a project.
    static std::optional<QUuid> idDa(const QString& testo);
    // The payload of a dragged card: upper case, no braces.
    static QString testoDi(const QUuid& id);

private:
    std::optional<QUuid> sopra_;
};
