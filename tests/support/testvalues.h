// Small helpers that make test tables readable: money from its plain text,
// and QString and money printed as text in assertion messages.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QString>
#include <gtest/gtest.h>

#include <ostream>

// Found by GoogleTest through argument lookup, so failures show the text.
inline void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

// Money as its plain text in a failure.
inline void PrintTo(const Currency& Value, std::ostream* Out) { *Out << Value.ToPlainText(2).toStdString(); }

// "1234.50" as money; a text that is no amount fails the test that uses it.
inline Currency Money(const char* Text)
{
    Currency Value;
    EXPECT_TRUE(Currency::TryParsePlain(QString::fromLatin1(Text), Value)) << Text;
    return Value;
}
