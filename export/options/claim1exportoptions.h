// The options of the legal-aid CLAIM 1 and CLAIM 1A forms: the wording of
// their schedule of work done and the default height of a schedule row,
// which every new claim takes.
#pragma once

#include "export/options/exportphrase.h"

class TCLAIM1ExportOptions : public TkrExportOptions
{
public:
    explicit TCLAIM1ExportOptions(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportPhrase* PartHeading() const { return OwnPhraseByID(1115); }
    TExportPhrase* AdditionalInfo() const { return OwnPhraseByID(1109); }
    TExportPhrase* Disbs() const { return OwnPhraseByID(1116); }
    TExportPhrase* Proc() const { return OwnPhraseByID(1110); }
    TExportPhrase* PartyAtts() const { return OwnPhraseByID(1108); }
    TExportPhrase* PartyLongTCs() const { return OwnPhraseByID(1107); }
    TExportPhrase* PartyLongLOs() const { return OwnPhraseByID(1120); }
    TExportPhrase* PartyLongEOs() const { return OwnPhraseByID(1121); }
    TExportPhrase* PartyLongLIs() const { return OwnPhraseByID(1118); }
    TExportPhrase* PartyPrep() const { return OwnPhraseByID(1119); }
    TExportPhrase* PartyExtras() const { return OwnPhraseByID(1111); }
    TExportPhrase* SchDate() const { return OwnPhraseByID(1114); }
    // Twips; 400 after creation.
    int32_t DefaultScheduleRowHeight() const { return FDefaultScheduleRowHeight; }
    void SetDefaultScheduleRowHeight(int32_t Value) { FDefaultScheduleRowHeight = Value; }

    void DefaultValues() override;
    void LoadSettings(TXmlNode Node) override;
    void SaveSettings(TXmlNode Node, bool OverriddenOnly) const override;
    // The common clear, then every own phrase emptied.
    void Clear() override;
    TExportPhrase* PhraseByID(int ID) const override;
    TExportPhrase* PhraseByName(const QString& Name) const override;
    void GetExportPhrases(TExportPhraseList& List) const;

private:
    int32_t FDefaultScheduleRowHeight = 400;
};
