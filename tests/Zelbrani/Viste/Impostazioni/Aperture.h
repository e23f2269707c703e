#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Takes the place of the desktop for local files while it lives: what would have opened
// in the file manager is only recorded.
class Aperture : public QObject {
    Q_OBJECT
public:
    Aperture() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "apri"); }
    ~Aperture() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> aperti;

public slots:
    void apri(const QUrl& indirizzo) { aperti.append(indirizzo); }
};
