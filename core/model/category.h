// A category (grade) of fee earner of the bill, such as a partner or a
// trainee: its description and two further descriptions, a legal-aid flag,
// when its rates are shown in documents (for the category and per rate
// class), its identifier in the electronic bill, and its enhancement.
// Descriptions are unique within the bill's category list.
#pragma once

#include "core/model/global.h"

// When a category's rates are shown.
enum TRatesDisplay : uint8_t { rdWork = 0, rdAlways = 1, rdNever = 2 };
// When one rate class of a category is shown.
enum TRateClassDisplay : uint8_t {
    rcdAlways = 0,
    rcdNonZero = 1,
    rcdNotPrep = 2,
    rcdWork = 3,
    rcdNever = 4,
};

class TCategory;
class TRates;

// What a category asks of the bill that owns it (the bill answers). What
// a bill does not answer is that of a bill showing all funding, with no fee
// earners and no default categories.
class TCategoryBill
{
public:
    virtual ~TCategoryBill();
    // The bill's funding display (TBillType) and its default legal-aid flag.
    virtual uint8_t ShowCLSIP() const;
    virtual bool GetDefaultIsCLS() const;
    virtual bool CategoryHasEmbeddedDisbs(const QString& Description) const;
    virtual void UpdateEmbeddedDisbsForCategory(const QString& Description, bool CLS);
    // Renames the default categories, then moves the fee earners of From
    // to Into.
    virtual void UpdateFEOnMergeCategories(TCategory* Into, TCategory* From, const QString& OldDescription);
    // In every part whose rates of Into are all zero, they take From's.
    virtual void UpdateRatesOnMergeCategories(TCategory* Into, TCategory* From);
    virtual void UpdateDefaultCategories(const QString& OldDescription, const QString& NewDescription);
    // The parts' rates, for the categories' budget rate: the number of parts,
    // and the rates of part PartIndex (from 0) at a category position. False
    // when that part's rates list does not reach Position; true with Rates
    // null when the list holds no rates object there. A bill that does not
    // answer has no parts.
    virtual int CategoryPartCount() const;
    virtual bool CategoryPartRates(int PartIndex, int Position, TRates*& Rates) const;
};

class TCategory : public TKRGlobal
{
public:
    explicit TCategory(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Descriptions
    const QString& Description2() const { return FDescription2; }
    void SetDescription2(const QString& Value);
    const QString& Description3() const { return FDescription3; }
    void SetDescription3(const QString& Value);
    void SetDescription(const QString& Value) override;
    // Filled by an export in progress; never saved.
    QString ExportDescription() const;
    void SetExportDescription(const QString& Value) { FExportDescription = Value; }
    const QString& ExportDescription2() const { return FExportDescription2; }
    void SetExportDescription2(const QString& Value) { FExportDescription2 = Value; }
    const QString& ExportDescription3() const { return FExportDescription3; }
    void SetExportDescription3(const QString& Value) { FExportDescription3 = Value; }
    const QString& LTMID() const { return FLTMID; }
    void SetLTMID(const QString& Value);

    // The budget rate: the preparation rate of this category in the current
    // bill's first part (0 without one). Setting it gives every part's rates
    // for the category that preparation rate, auto-completed.
    Currency BudgetRates() const;
    void SetBudgetRates(Currency Value);
    // Fixed, two decimals.
    QString BudgetRatesStr() const;
    void SetBudgetRatesStr(const QString& Value);

    // Legal aid
    bool CLS() const { return FCLS; }
    void SetCLS(bool Value);

    // When rates are shown
    TRatesDisplay DisplayType() const { return FDisplayType; }
    void SetDisplayType(TRatesDisplay Value);
    QString DisplayTypeStr() const;
    void SetDisplayTypeStr(const QString& Value);
    // The setting of a rate class; preparation and the user classes share one.
    TRateClassDisplay RateClassDisplay(int RateClass) const;
    void SetRateClassDisplay(int RateClass, TRateClassDisplay Value);
    QString RateDisplayStr(int RateClass) const;
    void SetRateDisplayStr(int RateClass, const QString& Value);
    static QString RateDisplayText(TRateClassDisplay Value);
    // The five texts exactly; any other gives rcdAlways.
    static TRateClassDisplay StrToRateDisplay(const QString& Text);

    // Overrides
    void UniqueNumberAssigned(int N) override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    void ScanStr() override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    TCategoryBill* OwningBill();
    TRateClassDisplay* RateDisplayField(int RateClass);

    QString FDescription2;
    QString FDescription3;
    bool FCLS = false;
    TRatesDisplay FDisplayType = rdWork;
    TRateClassDisplay FRateDisplayCounsel = rcdNotPrep;
    TRateClassDisplay FRateDisplayTW = rcdNotPrep;
    TRateClassDisplay FRateDisplayAdvocacy = rcdNotPrep;
    TRateClassDisplay FRateDisplayTC = rcdNonZero;
    TRateClassDisplay FRateDisplayLI = rcdNonZero;
    TRateClassDisplay FRateDisplayPreparation = rcdAlways;
    TRateClassDisplay FRateDisplayLO = rcdNonZero;
    TRateClassDisplay FRateDisplayrLO = rcdWork;
    TRateClassDisplay FRateDisplayEmail = rcdWork;
    QString FExportDescription;
    QString FExportDescription2;
    QString FExportDescription3;
    QString FLTMID;
};
