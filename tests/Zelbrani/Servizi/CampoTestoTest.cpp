#include "Zelbrani/Servizi/CampoTesto.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Whatever reaches an application field, given at its making, set, typed or pasted, stays whole.
TEST(CampoTesto, TieneIlTestoIntero)
{
    const QString lungo = QString(40000, u'a') + QStringLiteral("ß");
    std::unique_ptr<QLineEdit> campo(CampoTesto::nuovo(nullptr, lungo));
    EXPECT_EQ(campo->text(), lungo);
    campo->setText(lungo + lungo);
    EXPECT_EQ(campo->text().size(), 2 * lungo.size());
    campo->end(false);
    campo->insert(lungo);
    EXPECT_EQ(campo->text().size(), 3 * lungo.size());
}

} // namespace
