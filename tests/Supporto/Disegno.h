#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// Whether a widget shows more than one colour where it stands in the grab of `dentro`.
inline bool disegnato(const QImage& immagine, const QWidget& dentro, const QWidget& sezione)
{
    const QRect dove(sezione.mapTo(&dentro, QPoint()), sezione.size());
    const QImage parte = immagine.copy(dove);
    if (parte.isNull())
        return false;
    const QRgb primo = parte.pixel(0, 0);
    for (int y = 0; y < parte.height(); ++y)
        for (int x = 0; x < parte.width(); ++x)
            if (parte.pixel(x, y) != primo)
                return true;
    return false;
}

// Keeps a grab for looking at it, when KOLVA_PNG names a folder.
inline void salvaPng(const QImage& immagine, const char* nome)
{
    if (const QByteArray dove = qgetenv("KOLVA_PNG"); !dove.isEmpty())
        immagine.save(QString::fromUtf8(dove) + "/" + nome);
}
