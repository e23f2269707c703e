#pragma once

#include <QString>

class QDialog;
class QWidget;

// The small window shown when no program on this computer opens the guide's PDF: it names
// the file's path, selectable, with a button that copies it. objectName "guidaSenzaLettore".
namespace GuidaSenzaLettore {

QDialog* mostra(const QString& percorso, QWidget* genitore = nullptr);
// Whether the desktop names a program for PDF files.
bool cèUnLettore();

} // namespace GuidaSenzaLettore
