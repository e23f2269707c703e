#pragma once

#include <QWidget>

// A page of the window whose own view comes later: its heading and, below it, one line in
// the secondary colour. Both are plain text.
class PaginaProvvisoria final : public QWidget {
    Q_OBJECT
public:
    PaginaProvvisoria(const QString& nome, const QString& titolo, const QString& sotto = {},
                      QWidget* genitore = nullptr);
};
