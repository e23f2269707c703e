#pragma once

#include <QString>

// Reusable checklists are "kit" while the photo and video tools are on, "lista" otherwise.
// Every caller passes PreferenzeVista::strumentiFotoVideo().
namespace NomiKit {

// The page of reusable checklists: "Kit attrezzatura" or "Liste".
QString pagina(bool strumentiFotoVideo);
// One of them, lower case, for use inside longer texts: "kit" or "lista".
QString uno(bool strumentiFotoVideo);

} // namespace NomiKit
