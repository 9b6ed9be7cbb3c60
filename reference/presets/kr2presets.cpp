// The pick lists of the version-2 program's settings file. Each list is a
// section of "name=value" lines; values with several fields separate them
// by commas, amounts written with a point.

#include "reference/presets/presets.h"

#include "core/framework/inifile.h"
#include "core/model/rateclass.h"

namespace {

using Section = QList<std::pair<QString, QString>>;

// Field N (from 1) of a comma-separated value; empty when not there.
QString Field(const QString& Value, int N)
{
    // Empty parts are kept, so in "A,,5" field 2 is empty and field 3 is still "5". There is no
    // quoting: a comma inside a description would shift the fields after it.
    const QStringList Fields = Value.split(QLatin1Char(','));
    return N >= 1 && N <= Fields.size() ? Fields.at(N - 1) : QString();
}

bool ReadAmount(const QString& Text, Currency& Amount) { return Currency::TryParsePlain(Text.trimmed(), Amount); }

// Unreadable text gives zero, which a caller can't tell from a written zero; the rates use
// ReadAmount because they need that difference.
Currency AmountOrZero(const QString& Text)
{
    Currency Amount;
    return ReadAmount(Text, Amount) ? Amount : Currency();
}

// Replaces the list by one entry per line when the section has lines;
// otherwise fills an empty list with its defaults.
template <class T, class Fill, class Defaults>
void ReadSectionInto(TkrPresetList<T>& List, const Section& Lines, Fill&& FillEntry, Defaults&& DefaultsOf)
{
    // A missing section and one without lines are treated alike. Entries already in the list then
    // stay, and the defaults are used only if there are none.
    if (Lines.isEmpty()) {
        if (List.IsEmpty())
            DefaultsOf();
        return;
    }
    // Cleared only once there are lines to replace the entries. Each new entry belongs to the list
    // and is filled in place, in the order of the lines.
    List.Clear();
    for (const auto& [Name, Value] : Lines)
        FillEntry(*List.AddNew(), Name, Value);
}

// The name before the equals sign is ignored; only the order of the lines and their values count.
void Describe(TkrPreset& Entry, const QString&, const QString& Value) { Entry.SetDescription(Value); }

void NameAndValue(TValuePreset& Entry, const QString& Name, const QString& Value)
{
    Entry.SetDescription(Name);
    Entry.SetValue(Value);
}

void NOCEntry(TNOCPreset& Entry, const QString&, const QString& Value)
{
    Entry.SetDescription(Field(Value, 1));
    Entry.SetCourtFee(AmountOrZero(Field(Value, 2)));
    Entry.SetDCCFee(AmountOrZero(Field(Value, 3)));
    Entry.SetDCCCosts(AmountOrZero(Field(Value, 4)));
}

} // namespace

// If the file can't be loaded, nothing is touched: no list is cleared and no defaults are set.
void TkrPresets::LoadKR2Presets(const QString& IniPath)
{
    if (const std::optional<kr::TIniFile> Ini = kr::TIniFile::Load(IniPath))
        LoadKR2Presets(*Ini);
}

void TkrPresets::LoadKR2Presets(const kr::TIniFile& Ini)
{
    const auto Lines = [&Ini](const char* Name) { return Ini.ReadSection(QString::fromLatin1(Name)); };

    // Two sections feed this one list, so ReadSectionInto doesn't suit: its second call would
    // clear what the first had read. Unlike the other lists, this one is emptied even when both
    // sections are empty, and the defaults then fill it.
    Attendances().Clear();
    for (const char* Name : {"ProcEng", "ProcTW"})
        for (const auto& Line : Lines(Name))
            Attendances().AddNew()->SetDescription(Line.second);
    if (Attendances().IsEmpty())
        DefaultAttendances();

    ReadSectionInto(Disbursements(), Lines("Disb"), Describe, [this] { DefaultDisbursements(); });
    ReadSectionInto(Parties(), Lines("PartyPresets"), Describe, [this] { DefaultParties(); });
    ReadSectionInto(PartyStatus(), Lines("FrontPartyStatus"), Describe, [this] { DefaultPartyStatus(); });
    ReadSectionInto(
        Rates(), Lines("RatesPresets"),
        [](TRatesPreset& Entry, const QString&, const QString& Value) {
            Entry.SetDescription(Field(Value, 1));
            // The order of the amounts in the line: fields 2 to 8 go to these seven units.
            TRatesClassUnit* Units[] = {&Entry.Hourly(), &Entry.TC(), &Entry.LO(), &Entry.LI(),
                                        &Entry.Advocacy(), &Entry.Counsel(), &Entry.TW()};
            for (int i = 0; i < 7; ++i) {
                Currency Amount;
                // The first unreadable amount ends the line. "Plan,100,90,n/a,80" stores 100 and
                // 90, and the 80 is not moved up or stored.
                if (!ReadAmount(Field(Value, i + 2), Amount))
                    break;
                Units[i]->StoreAmount(Amount);
            }
        },
        [this] { DefaultRates(); });
    ReadSectionInto(
        Categories(), Lines("Categories"),
        [](TCategoryPreset& Entry, const QString&, const QString& Value) {
            Entry.SetDescription(Field(Value, 1));
            Entry.SetDescription2(Field(Value, 2));
            Entry.SetDescription3(Field(Value, 3));
            // The flag is written as a number, and anything but zero turns it on.
            Entry.SetCLS(kr::PresetInteger(Field(Value, 4)) != 0);
        },
        [this] { DefaultCategories(); });
    ReadSectionInto(AutoCodesAdditionalInfo(), Lines("AdditionalInfoCodes"), Describe,
                    [this] { DefaultAutoCodesAdditionalInfo(); });
    // The code lists need both halves of the line: the name becomes the description and the text
    // after the equals sign the value.
    ReadSectionInto(AutoCodesGeneral(), Lines("Claim1ConversionCodes"), NameAndValue,
                    [this] { DefaultAutoCodesGeneral(); });
    ReadSectionInto(AutoCodesParty(), Lines("Claim1PartyCodes"), NameAndValue, [this] { DefaultAutoCodesParty(); });
    ReadSectionInto(AutoCodesProcStep(), Lines("Claim1ProcCodes"), NameAndValue,
                    [this] { DefaultAutoCodesProcStep(); });
    ReadSectionInto(SASHearingTypes(), Lines("SASHearingType"), Describe, [this] { DefaultSASHearingTypes(); });
    ReadSectionInto(NOCInstruments(), Lines("NOCInstruments"), Describe, [this] { DefaultNOCInstruments(); });
    ReadSectionInto(CaseTypes(), Lines("Claim1CaseType"), Describe, [this] { DefaultCaseTypes(); });
    // The notices have no defaults: a list left empty stays so.
    ReadSectionInto(NOCPresets(), Lines("NOCPresets"), NOCEntry, [] {});
    ReadSectionInto(NOCCOPPresets(), Lines("NOCCOPPresets"), NOCEntry, [] {});

    Care2007Fees().ImportKR2Presets(Ini);
}
