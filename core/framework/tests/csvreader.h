// A small CSV reader for tests (RFC 4180): the records and fields of a text.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace kr::test {

// Records end at CR LF or LF outside quotes. Ok is false when a quoted field
// is never closed or a quote appears inside an unquoted field.
inline QList<QStringList> ReadCSV(const QString& Text, bool* Ok = nullptr)
{
    QList<QStringList> Records;
    QStringList Record;
    QString Field;
    bool Quoted = false;
    bool FieldStarted = false;
    bool Good = true;
    qsizetype I = 0;
    auto EndField = [&] {
        Record << Field;
        Field.clear();
        FieldStarted = false;
    };
    while (I < Text.size()) {
        const QChar C = Text.at(I);
        if (Quoted) {
            if (C == QLatin1Char('"')) {
                if (I + 1 < Text.size() && Text.at(I + 1) == QLatin1Char('"')) {
                    Field += C;
                    I += 2;
                    continue;
                }
                Quoted = false;
                ++I;
                if (I < Text.size() && Text.at(I) != QLatin1Char(',') && Text.at(I) != QLatin1Char('\r')
                    && Text.at(I) != QLatin1Char('\n'))
                    Good = false;
                continue;
            }
            Field += C;
            ++I;
            continue;
        }
        if (C == QLatin1Char('"')) {
            if (FieldStarted)
                Good = false;
            Quoted = true;
            FieldStarted = true;
        } else if (C == QLatin1Char(',')) {
            EndField();
        } else if (C == QLatin1Char('\r') || C == QLatin1Char('\n')) {
            if (C == QLatin1Char('\r') && I + 1 < Text.size() && Text.at(I + 1) == QLatin1Char('\n'))
                ++I;
            EndField();
            Records << Record;
            Record.clear();
        } else {
            Field += C;
            FieldStarted = true;
        }
        ++I;
    }
    if (Quoted)
        Good = false;
    if (FieldStarted || !Field.isEmpty() || !Record.isEmpty()) {
        EndField();
        Records << Record;
    }
    if (Ok)
        *Ok = Good;
    return Records;
}

} // namespace kr::test
