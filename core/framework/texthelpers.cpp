#include "core/framework/texthelpers.h"

namespace {

bool EndsWithPunctuation(const QString& Text)
{
    if (Text.isEmpty())
        return false;
    return QStringLiteral("!,.:;?").contains(Text.back());
}

} // namespace

void AppendPhrase(QString& Text, const QString& Addition, int Kind, const QString& OwnSeparator)
{
    if (Text.isEmpty()) {
        Text = Addition;
        return;
    }
    if (Addition.isEmpty() || Text.compare(Addition, Qt::CaseInsensitive) == 0
        || Text.contains(Addition, Qt::CaseSensitive))
        return;
    switch (Kind) {
    case psSpace: Text += QLatin1Char(' '); break;
    case psSentence:
        Text += EndsWithPunctuation(Text) ? QStringLiteral("  ") : QStringLiteral(".  ");
        break;
    case psBlankLine: Text += QStringLiteral("\r\n\r\n"); break;
    case psLineBreak: Text += QStringLiteral("\r\n"); break;
    case psBackslash: Text += QStringLiteral(" \\ "); break;
    case psPlus: Text += QStringLiteral(" + "); break;
    case psComma:
        Text += EndsWithPunctuation(Text) ? QStringLiteral(" ") : QStringLiteral(", ");
        break;
    case psNothing: return;
    case psOwn: Text += OwnSeparator; break;
    default: break;
    }
    Text += Addition;
}
