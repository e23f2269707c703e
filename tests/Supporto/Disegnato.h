#pragma once

#include <QImage>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

// Whether the child named so shows on screen and draws something: visible up to the window,
// not empty, and more than one colour in its grab.
inline ::testing::AssertionResult disegnato(const QWidget& radice, const char* nome)
{
    const auto* parte = radice.objectName() == QLatin1String(nome) ? &radice : radice.findChild<QWidget*>(nome);
    if (!parte)
        return ::testing::AssertionFailure() << nome << " is missing";
    if (!parte->isVisible())
        return ::testing::AssertionFailure() << nome << " is not visible";
    if (parte->width() <= 0 || parte->height() <= 0)
        return ::testing::AssertionFailure() << nome << " has no size";
    const QImage immagine = const_cast<QWidget*>(parte)->grab().toImage();
    QSet<QRgb> colori;
    for (int y = 0; y < immagine.height() && colori.size() < 2; y += 2) {
        for (int x = 0; x < immagine.width() && colori.size() < 2; x += 2)
            colori.insert(immagine.pixel(x, y));
    }
    if (colori.size() < 2)
        return ::testing::AssertionFailure() << nome << " is blank";
    return ::testing::AssertionSuccess();
}

// With KOLVA_IMMAGINI naming a folder, the grab of `parte` is kept there as <nome>.png, to be
// looked at; without it nothing is written.
inline void conservaImmagine(QWidget& parte, const QString& nome)
{
    const QString cartella = qEnvironmentVariable("KOLVA_IMMAGINI");
    if (!cartella.isEmpty())
        parte.grab().save(cartella + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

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
