#pragma once

#include <QLoggingCategory>

// What the account does with its server; never a password or an Authorization header.
Q_DECLARE_LOGGING_CATEGORY(registroCalDAV)
