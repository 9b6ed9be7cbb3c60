// The options of the breakdown family: the breakdown of costs, the
// statements of costs (N260, N260A, N260B) and the Court of Protection
// short-form bill. Its phrases are made without an owner, so they read
// through the application's phrase of the same id; three switches give the
// sections a new breakdown shows.
#pragma once

#include "export/options/exportphrase.h"

class TBreakdownExportOptions : public TkrExportOptions
{
public:
    explicit TBreakdownExportOptions(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportPhrase* Title() const { return OwnPhraseByID(6022); }
    TExportPhrase* SASTitle() const { return OwnPhraseByID(6111); }
    TExportPhrase* COPTitle() const { return OwnPhraseByID(6142); }
    TExportPhrase* COPNarrativeHeading() const { return OwnPhraseByID(6139); }
    TExportPhrase* COPNarrative() const { return OwnPhraseByID(6145); }
    TExportPhrase* PartTitle() const { return OwnPhraseByID(6009); }
    TExportPhrase* ProfitHeading() const { return OwnPhraseByID(6031); }
    TExportPhrase* DisbsHeading() const { return OwnPhraseByID(6011); }
    TExportPhrase* CategoryName() const { return OwnPhraseByID(6112); }
    TExportPhrase* DisbItem() const { return OwnPhraseByID(6147); }
    TExportPhrase* Time() const { return OwnPhraseByID(6029); }
    TExportPhrase* Total() const { return OwnPhraseByID(6017); }
    TExportPhrase* PartTotal() const { return OwnPhraseByID(6006); }
    TExportPhrase* ItemAmount() const { return OwnPhraseByID(6057); }
    TExportPhrase* VatAmount() const { return OwnPhraseByID(6072); }
    TExportPhrase* BDStatementOfTruth() const { return OwnPhraseByID(6172); }
    TExportPhrase* COPCertification() const { return OwnPhraseByID(6143); }
    TExportPhrase* SASSolicitor() const { return OwnPhraseByID(6110); }
    TExportPhrase* COPSolicitor() const { return OwnPhraseByID(6167); }
    TExportPhrase* RatesHeading() const { return OwnPhraseByID(6045); }
    TExportPhrase* RatesFromPart() const { return OwnPhraseByID(6106); }
    TExportPhrase* RatesCategoryHeading() const { return OwnPhraseByID(6107); }
    TExportPhrase* RatesHourly() const { return OwnPhraseByID(6054); }
    TExportPhrase* RatesAdvocacy() const { return OwnPhraseByID(6048); }
    TExportPhrase* RatesCounsel() const { return OwnPhraseByID(6055); }
    TExportPhrase* RatesTW() const { return OwnPhraseByID(6056); }
    TExportPhrase* RatesTC() const { return OwnPhraseByID(6051); }
    TExportPhrase* RatesLO() const { return OwnPhraseByID(6053); }
    TExportPhrase* RatesEmail() const { return OwnPhraseByID(6050); }
    TExportPhrase* RatesLI() const { return OwnPhraseByID(6052); }
    TExportPhrase* RatesrLO() const { return OwnPhraseByID(6047); }
    TExportPhrase* RatesItemAmount() const { return OwnPhraseByID(6049); }
    TExportPhrase* HearingsWithoutCounsel() const { return OwnPhraseByID(6016); }
    TExportPhrase* HearingsWithoutCounselHeading() const { return OwnPhraseByID(6005); }
    TExportPhrase* HearingsWithCounsel() const { return OwnPhraseByID(6019); }
    TExportPhrase* HearingsWithCounselHeading() const { return OwnPhraseByID(6008); }
    TExportPhrase* ConferencesWithoutCounsel() const { return OwnPhraseByID(6027); }
    TExportPhrase* ConferencesWithoutCounselHeading() const { return OwnPhraseByID(6010); }
    TExportPhrase* ConferencesWithCounsel() const { return OwnPhraseByID(6028); }
    TExportPhrase* ConferencesWithCounselHeading() const { return OwnPhraseByID(6013); }
    TExportPhrase* AdvocatesMeetings() const { return OwnPhraseByID(6030); }
    TExportPhrase* AdvocatesMeetingsHeading() const { return OwnPhraseByID(6015); }
    TExportPhrase* OtherProcSteps() const { return OwnPhraseByID(6035); }
    TExportPhrase* OtherProcStepsHeading() const { return OwnPhraseByID(6021); }
    TExportPhrase* PartyWork() const { return OwnPhraseByID(6001); }
    TExportPhrase* PartyWorkHeading() const { return OwnPhraseByID(6034); }
    TExportPhrase* PartyAtts() const { return OwnPhraseByID(6058); }
    TExportPhrase* PartyAttsHeading() const { return OwnPhraseByID(6069); }
    TExportPhrase* SinglePartyAttsHeading() const { return OwnPhraseByID(6088); }
    TExportPhrase* PartyLongTCs() const { return OwnPhraseByID(6071); }
    TExportPhrase* PartyLongTCsHeading() const { return OwnPhraseByID(6068); }
    TExportPhrase* SinglePartyLongTCsHeading() const { return OwnPhraseByID(6087); }
    TExportPhrase* PartyLongLOs() const { return OwnPhraseByID(6153); }
    TExportPhrase* PartyLongLOsHeading() const { return OwnPhraseByID(6148); }
    TExportPhrase* SinglePartyLongLOsHeading() const { return OwnPhraseByID(6158); }
    TExportPhrase* PartyLongEOs() const { return OwnPhraseByID(6163); }
    TExportPhrase* PartyLongEOsHeading() const { return OwnPhraseByID(6149); }
    TExportPhrase* SinglePartyLongEOsHeading() const { return OwnPhraseByID(6159); }
    TExportPhrase* PartyLongLIs() const { return OwnPhraseByID(6165); }
    TExportPhrase* PartyLongLIsHeading() const { return OwnPhraseByID(6151); }
    TExportPhrase* SinglePartyLongLIsHeading() const { return OwnPhraseByID(6161); }
    TExportPhrase* PartyPrep() const { return OwnPhraseByID(6166); }
    TExportPhrase* PartyPrepHeading() const { return OwnPhraseByID(6152); }
    TExportPhrase* SinglePartyPrepHeading() const { return OwnPhraseByID(6162); }
    TExportPhrase* PartyMisc() const { return OwnPhraseByID(6066); }
    TExportPhrase* PartyMiscHeading() const { return OwnPhraseByID(6061); }
    TExportPhrase* SinglePartyMiscHeading() const { return OwnPhraseByID(6085); }
    TExportPhrase* PartyTC() const { return OwnPhraseByID(6064); }
    TExportPhrase* PartyTCHeading() const { return OwnPhraseByID(6075); }
    TExportPhrase* SinglePartyTCHeading() const { return OwnPhraseByID(6083); }
    TExportPhrase* PartyLO() const { return OwnPhraseByID(6067); }
    TExportPhrase* PartyLOHeading() const { return OwnPhraseByID(6063); }
    TExportPhrase* SinglePartyLOHeading() const { return OwnPhraseByID(6086); }
    TExportPhrase* PartyLI() const { return OwnPhraseByID(6065); }
    TExportPhrase* PartyLIHeading() const { return OwnPhraseByID(6060); }
    TExportPhrase* SinglePartyLIHeading() const { return OwnPhraseByID(6084); }
    TExportPhrase* PartyEmails() const { return OwnPhraseByID(6059); }
    TExportPhrase* PartyEmailsHeading() const { return OwnPhraseByID(6070); }
    TExportPhrase* SinglePartyEmailsHeading() const { return OwnPhraseByID(6089); }
    TExportPhrase* Documents() const { return OwnPhraseByID(6004); }
    TExportPhrase* DocumentsHeading() const { return OwnPhraseByID(6043); }
    TExportPhrase* TW() const { return OwnPhraseByID(6040); }
    TExportPhrase* TWHeading() const { return OwnPhraseByID(6025); }
    TExportPhrase* SuccessFee() const { return OwnPhraseByID(6102); }
    TExportPhrase* SuccessFeeHeading() const { return OwnPhraseByID(6042); }
    TExportPhrase* Costs() const { return OwnPhraseByID(6039); }
    TExportPhrase* CostsHeading() const { return OwnPhraseByID(6024); }
    TExportPhrase* SuccessFeeCosts() const { return OwnPhraseByID(6115); }
    TExportPhrase* SuccessFeeCostsHeading() const { return OwnPhraseByID(6122); }
    TExportPhrase* SAC() const { return OwnPhraseByID(6114); }
    TExportPhrase* SACHeading() const { return OwnPhraseByID(6113); }
    TExportPhrase* SACProfit() const { return OwnPhraseByID(6116); }
    TExportPhrase* SACProfitAmount() const { return OwnPhraseByID(6131); }
    TExportPhrase* SACProfitVat() const { return OwnPhraseByID(6117); }
    TExportPhrase* SACProfitVatAmount() const { return OwnPhraseByID(6132); }
    TExportPhrase* SACDisbs() const { return OwnPhraseByID(6118); }
    TExportPhrase* SACDisbsAmount() const { return OwnPhraseByID(6133); }
    TExportPhrase* SACDisbsVat() const { return OwnPhraseByID(6119); }
    TExportPhrase* SACDisbsVatAmount() const { return OwnPhraseByID(6134); }
    TExportPhrase* SACCounsel() const { return OwnPhraseByID(6120); }
    TExportPhrase* SACCounselAmount() const { return OwnPhraseByID(6135); }
    TExportPhrase* SACCounselVat() const { return OwnPhraseByID(6121); }
    TExportPhrase* SACCounselVatAmount() const { return OwnPhraseByID(6136); }
    TExportPhrase* CounselFees() const { return OwnPhraseByID(6033); }
    TExportPhrase* CounselFeesHeading() const { return OwnPhraseByID(6020); }
    TExportPhrase* ExpertFees() const { return OwnPhraseByID(6038); }
    TExportPhrase* ExpertFeesHeading() const { return OwnPhraseByID(6023); }
    TExportPhrase* OtherDisbs() const { return OwnPhraseByID(6018); }
    TExportPhrase* OtherDisbsHeading() const { return OwnPhraseByID(6007); }
    TExportPhrase* SFDisbs() const { return OwnPhraseByID(6012); }
    TExportPhrase* SFDisbsHeading() const { return OwnPhraseByID(6000); }
    TExportPhrase* CounselSFFees() const { return OwnPhraseByID(6130); }
    TExportPhrase* CounselSFFeesHeading() const { return OwnPhraseByID(6026); }
    TExportPhrase* CounselSFItem() const { return OwnPhraseByID(6129); }
    TExportPhrase* CounselSFAmount() const { return OwnPhraseByID(6104); }
    TExportPhrase* CounselSFVat() const { return OwnPhraseByID(6105); }
    TExportPhrase* ProfitTotal() const { return OwnPhraseByID(6077); }
    TExportPhrase* ProfitLimited() const { return OwnPhraseByID(6098); }
    TExportPhrase* ProfitTotalAmount() const { return OwnPhraseByID(6099); }
    TExportPhrase* ProfitPreLimitation() const { return OwnPhraseByID(6097); }
    TExportPhrase* ProfitTotalVat() const { return OwnPhraseByID(6096); }
    TExportPhrase* DisbsTotal() const { return OwnPhraseByID(6080); }
    TExportPhrase* DisbsTotalAmount() const { return OwnPhraseByID(6081); }
    TExportPhrase* DisbsTotalVat() const { return OwnPhraseByID(6082); }
    TExportPhrase* PartSummaryHeading() const { return OwnPhraseByID(6002); }
    TExportPhrase* PartSummaryItem() const { return OwnPhraseByID(6046); }
    TExportPhrase* PartSummaryTotal() const { return OwnPhraseByID(6037); }
    TExportPhrase* NetTotal() const { return OwnPhraseByID(6091); }
    TExportPhrase* VatTotal() const { return OwnPhraseByID(6092); }
    TExportPhrase* GrandTotal() const { return OwnPhraseByID(6014); }
    TExportPhrase* GrandTotalAmount() const { return OwnPhraseByID(6095); }
    TExportPhrase* N260HearingDescription() const { return OwnPhraseByID(6171); }
    TExportPhrase* N260TimeFormat() const { return OwnPhraseByID(6169); }
    TExportPhrase* N260CurrencyFormat() const { return OwnPhraseByID(6170); }
    TExportPhrase* PartyrLO() const { return OwnPhraseByID(6062); }
    TExportPhrase* PartyrLOHeading() const { return OwnPhraseByID(6074); }
    TExportPhrase* SinglePartyrLOHeading() const { return OwnPhraseByID(6090); }

    bool DefaultShowParties() const { return FDefaultShowParties; }
    void SetDefaultShowParties(bool Value) { FDefaultShowParties = Value; }
    bool DefaultShowDisbs() const { return FDefaultShowDisbs; }
    void SetDefaultShowDisbs(bool Value) { FDefaultShowDisbs = Value; }
    bool DefaultShowCategories() const { return FDefaultShowCategories; }
    void SetDefaultShowCategories(bool Value) { FDefaultShowCategories = Value; }

    void DefaultValues() override;
    void LoadSettings(TXmlNode Node) override;
    void SaveSettings(TXmlNode Node, bool OverriddenOnly) const override;
    // Fifteen simple texts from the version-2 settings.
    void ImportKR2Settings(const kr::TIniFile& Ini) override;
    // The common clear, then every own phrase emptied.
    void Clear() override;
    TExportPhrase* PhraseByID(int ID) const override;
    TExportPhrase* PhraseByName(const QString& Name) const override;

    // The pages of the phrase editor.
    void GetExportPhrases(TExportPhraseList& List) const;
    void GetRatesExportPhrases(TExportPhraseList& List) const;
    void GetProcStepExportPhrases(TExportPhraseList& List) const;
    void GetPartyExportPhrases(TExportPhraseList& List) const;
    void GetOtherProfitExportPhrases(TExportPhraseList& List) const;
    void GetSACExportPhrases(TExportPhraseList& List) const;
    void GetDisbsExportPhrases(TExportPhraseList& List) const;
    void GetCostsExportPhrases(TExportPhraseList& List) const;
    void GetTotalExportPhrases(TExportPhraseList& List) const;
    // The statement of truth joins these in the budgeting edition.
    void GetN260ExportPhrases(TExportPhraseList& List) const;

private:
    bool FDefaultShowParties = false;
    bool FDefaultShowDisbs = false;
    bool FDefaultShowCategories = false;
};
