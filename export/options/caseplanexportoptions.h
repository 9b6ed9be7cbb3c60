// The options of the legal-aid case plans: the words for lines without a
// description of their own (by the line's kind or rate class), routine and
// non-routine work, the court, dates, part headings, disbursement lines and
// the costs draftsman's fee of each stage. The three common fee phrases
// describe the fee for the future work of a stage.
#pragma once

#include "export/options/exportphrase.h"

class TCasePlanExportOptions : public TkrExportOptions
{
public:
    explicit TCasePlanExportOptions(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportPhrase* CDFeeLumpSumPre() const { return OwnPhraseByID(3023); }
    TExportPhrase* CDFeeHourlyPre() const { return OwnPhraseByID(3021); }
    TExportPhrase* CDFeeDisbPost() const { return OwnPhraseByID(3024); }
    TExportPhrase* CDFeeLumpSumPost() const { return OwnPhraseByID(3022); }
    TExportPhrase* CDFeeHourlyPost() const { return OwnPhraseByID(3025); }
    TExportPhrase* Routine() const { return OwnPhraseByID(3005); }
    TExportPhrase* NonRoutine() const { return OwnPhraseByID(3013); }
    TExportPhrase* Court() const { return OwnPhraseByID(3026); }
    TExportPhrase* Disbs() const { return OwnPhraseByID(3036); }
    TExportPhrase* PartHeading() const { return OwnPhraseByID(3037); }
    TExportPhrase* UnidentifiedPreparation() const { return OwnPhraseByID(3011); }
    TExportPhrase* UnidentifiedAdvocacy() const { return OwnPhraseByID(3006); }
    TExportPhrase* UnidentifiedCounsel() const { return OwnPhraseByID(3000); }
    TExportPhrase* UnidentifiedTW() const { return OwnPhraseByID(3001); }
    TExportPhrase* UnidentifiedTC() const { return OwnPhraseByID(3009); }
    TExportPhrase* UnidentifiedLO() const { return OwnPhraseByID(3012); }
    TExportPhrase* UnidentifiedLI() const { return OwnPhraseByID(3010); }
    TExportPhrase* UnidentifiedrLO() const { return OwnPhraseByID(3019); }
    TExportPhrase* UnidentifiedEmail() const { return OwnPhraseByID(3020); }
    TExportPhrase* UnidentifiedLumpSum() const { return OwnPhraseByID(3003); }
    TExportPhrase* UnidentifiedCounselFee() const { return OwnPhraseByID(3004); }
    TExportPhrase* UnidentifiedExpert() const { return OwnPhraseByID(3002); }
    TExportPhrase* UnidentifiedDisb() const { return OwnPhraseByID(3014); }
    TExportPhrase* Date() const { return OwnPhraseByID(3027); }

    void DefaultValues() override;
    void LoadSettings(TXmlNode Node) override;
    void SaveSettings(TXmlNode Node, bool OverriddenOnly) const override;
    TExportPhrase* PhraseByID(int ID) const override;
    TExportPhrase* PhraseByName(const QString& Name) const override;
    void GetExportPhrases(TExportPhraseList& List) const;
};
