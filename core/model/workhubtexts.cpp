/*
 * Converts the N260 section values to their texts and back, and supplies the pick lists. Both
 * directions share one array per enumeration, in which a text's position is its numeric value, so
 * the arrays must stay in step with the enumerations.
 */
#include "core/model/workhub.h"

#include <array>

namespace {

constexpr std::array<const char16_t*, 8> AttsN260Texts = {
    u"Unspecified", u"Documents",        u"Hearings", u"Travel & Waiting", u"Site Inspections",
    u"Telephone Calls", u"Letters", u"Party Attendances",
};
constexpr std::array<const char16_t*, 4> PartyN260Texts = {u"Unspecified", u"Others", u"Client", u"Opponents"};

template <std::size_t N>
int IndexOfText(const std::array<const char16_t*, N>& Texts, const QString& Value)
{
    // The first match wins. "hearings" gives 2 in the attendance texts, while an unknown text
    // falls through to 0, "Unspecified".
    for (std::size_t I = 0; I < N; ++I)
        if (Value.compare(QString::fromUtf16(Texts[I]), Qt::CaseInsensitive) == 0)
            return static_cast<int>(I);
    return 0;
}

} // namespace

QString TWorkUIService::AttsN260SectionToStr(TAttsN260Section Value) const
{
    // A value past the end of the array gives a null string instead of reading outside it.
    return Value < AttsN260Texts.size() ? QString::fromUtf16(AttsN260Texts[Value]) : QString();
}

TAttsN260Section TWorkUIService::StrToAttsN260Section(const QString& Value) const
{
    return static_cast<TAttsN260Section>(IndexOfText(AttsN260Texts, Value));
}

QString TWorkUIService::PartyN260SectionToStr(TPartyN260Section Value) const
{
    return Value < PartyN260Texts.size() ? QString::fromUtf16(PartyN260Texts[Value]) : QString();
}

TPartyN260Section TWorkUIService::StrToPartyN260Section(const QString& Value) const
{
    return static_cast<TPartyN260Section>(IndexOfText(PartyN260Texts, Value));
}

QStringList TWorkUIService::GetAttsN260Sections() const
{
    QStringList Result;
    for (const char16_t* Text : AttsN260Texts)
        Result << QString::fromUtf16(Text);
    return Result;
}

QStringList TWorkUIService::GetPartyN260Sections() const
{
    // Written out because the offered order differs from the numeric one: "Client" is second here
    // but has the value 2, after "Others".
    return {QStringLiteral("Unspecified"), QStringLiteral("Client"), QStringLiteral("Opponents"),
            QStringLiteral("Others")};
}

TRateClass TWorkUIService::RoutineRateClass(TkrDataType ListType) const
{
    switch (ListType) {
    case dtPartyWorkStandardLOs:
        return rcLO;
    case dtPartyWorkStandardEOs:
        return rcEmail;
    case dtPartyWorkStandardRLOs:
        return rcRLO;
    case dtPartyWorkStandardLIs:
        return rcLI;
    default:
        return rcTC;
    }
}
