#pragma once

#include <QImage>
#include <QWidget>

// Whether a widget drew anything but its background: some pixel differs from the first one.
inline bool disegnato(QWidget& widget)
{
    const QImage immagine = widget.grab().toImage();
    const QRgb fondo = immagine.pixel(0, 0);
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (immagine.pixel(x, y) != fondo)
                return true;
    return false;
}
