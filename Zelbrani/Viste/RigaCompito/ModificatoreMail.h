#pragma once

#include <QObject>

#include <functional>

class QMimeData;
class QWidget;

// Makes a row a drop target for a Mail message link while `attivo`; the drop is taken when
// `lascia` links it. Inactive, the row takes no drops at all.
class ModificatoreMail final : public QObject {
    Q_OBJECT
public:
    static ModificatoreMail* applica(QWidget* riga, bool attivo, std::function<bool(const QMimeData&)> lascia);

    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    ModificatoreMail(QWidget* riga, std::function<bool(const QMimeData&)> lascia);
    std::function<bool(const QMimeData&)> lascia_;
};
