// The six fixed-fee pages of the legal-aid claim window, one per family fee
// scheme: "Care (2007)", "Care (2011)", "Other Public Law", "Children",
// "Finance" and "Domestic Abuse". Each edits the claim's settings object of
// its nature of proceedings. Five of them work out the fixed fee from the
// presets' fee tables whenever a control that decides it changes (the user
// may type over the result); they also carry the change-of-solicitor answers
// a CCMS claim needs, and offer to update the bill's FAS fixed fees when the
// fee presets change.
#pragma once

#include "legalaid/legalaidtypes.h"
#include "legalaid/windows/claim1pagehost.h"

#include <QtCore/QString>

#include <initializer_list>

class QLabel;
class QWidget;
class TClaim12010Settings;
class TClaim1Memo;
class TPrivateLaw2010;
class TPublicLaw2010;
class TkrCheckBox;
class TkrEdit;
class TkrRadioGroup;

// What the five fee pages share: the fixed fee, percentage and VAT rate,
// the presets, the change-of-solicitor answers, the court finished in and
// the notes link.
class TClaim1FeePage : public TClaim1Page
{
public:
    // Nature is the page's nature of proceedings (cnpCare2007 ...
    // cnpDomesticAbuse2010).
    TClaim1FeePage(TClaim1PageHost& Host, TNatureOfProceedings Nature, QWidget* Parent);

    void EnablePage() override {}
    TNatureOfProceedings Nature() const { return FNature; }
    TClaim12010Settings* Settings() const;
    // Works the page's fee out from the presets (nothing while a deciding
    // answer is missing).
    virtual void CalcFee() = 0;
    // The clients rule: the change-of-solicitor groups shown only for a CCMS
    // claim, the retained group only while other providers acted.
    virtual void UpdateClients();
    // "Finished with" and the judges before the Family Court, else
    // "Finished in" and the courts.
    void SetFinishedCaptions();
    void ShowOtherProvidersNote();

    // --- Controls ------------------------------------------------------------
    TkrEdit* FixedFeeBox() const { return FFixedFeeBox; }
    TkrEdit* PercentageBox() const { return FPercentageBox; }
    TkrEdit* VatRateBox() const { return FVatRateBox; }
    TkrRadioGroup* PresetsBox() const { return FPresetsBox; }
    TkrCheckBox* OtherProvidersActedBox() const { return FOtherProvidersBox; }
    TkrCheckBox* ChangeOfSolicitorHalfFeeBox() const { return FHalfFeeBox; }
    TkrRadioGroup* FinishedBox() const { return FFinishedBox; }
    TkrRadioGroup* NoOfClientsAtStartBox() const { return FClientsAtStartBox; }
    TkrRadioGroup* NoOfClientsRetainedBox() const { return FClientsRetainedBox; }
    QLabel* NotesLabel() const { return FNotesLabel; }

protected:
    // The name of a control of the page's role ("FixedFeeBox").
    virtual QString ControlName(const char* Role) const;
    bool Updating() const;
    // Fills the shared controls (inside a refresh).
    void RefreshShared();
    // Shows the fee (and what the page adds) after a calculation.
    virtual void ShowFee();
    // The fixed-fee box's value was typed.
    virtual void FixedFeeTyped(Currency Value);
    TkrRadioGroup* MakeRadio(const char* Role, const QString& Caption, const QStringList& Items);
    TkrCheckBox* MakeCheck(const char* Role, const QString& Caption);
    TkrEdit* MakeEdit(const char* Role);
    void MoneyBox(TkrEdit* Box, Currency (TClaim12010Settings::*Get)() const,
                  void (TClaim12010Settings::*Set)(Currency));
    void PresetsClick();
    // The change-of-solicitor answers: the check boxes and the notes link,
    // and the two clients groups.
    void PlaceClients(std::initializer_list<QWidget*> Checks);

    TNatureOfProceedings FNature;
    bool FUpdating = false;
    // The page's own controls go in these areas of its layout.
    QWidget* FChoices = nullptr;
    QWidget* FFigures = nullptr;
    TkrEdit* FFixedFeeBox = nullptr;
    TkrEdit* FPercentageBox = nullptr;
    TkrEdit* FVatRateBox = nullptr;
    TkrRadioGroup* FPresetsBox = nullptr;
    TkrCheckBox* FOtherProvidersBox = nullptr;
    TkrCheckBox* FHalfFeeBox = nullptr;
    TkrRadioGroup* FFinishedBox = nullptr;
    TkrRadioGroup* FClientsAtStartBox = nullptr;
    TkrRadioGroup* FClientsRetainedBox = nullptr;
    QLabel* FNotesLabel = nullptr;
};

// "Care (2007)" and "Care (2011)".
class TClaim1CarePage : public TClaim1FeePage
{
public:
    // Care2007 the 2007 page, else the 2011 one (with presets and the
    // special Children Act panel).
    TClaim1CarePage(TClaim1PageHost& Host, bool Care2007, QWidget* Parent = nullptr);

    void RefreshPage() override;
    void CalcFee() override;
    void UpdateClients() override;
    TPublicLaw2010* CareSettings() const;
    void EnableSCABoxes();

    TkrRadioGroup* RegionBox() const { return FRegionBox; }
    TkrRadioGroup* ClientBox() const { return FClientBox; }
    TkrRadioGroup* ActingBox() const { return FActingBox; }
    TkrCheckBox* SolicitorFirstActingBox() const { return FSolicitorFirstBox; }
    TkrCheckBox* SCABox() const { return FSCABox; }
    TkrCheckBox* SCARepresentingOthersBox() const { return FSCARepresentingBox; }
    TkrCheckBox* SCAConsideredGuidanceBox() const { return FSCAGuidanceBox; }
    TkrCheckBox* SCALinkedCasesBox() const { return FSCALinkedBox; }
    QLabel* SCALabel() const { return FSCALabel; }

protected:
    QString ControlName(const char* Role) const override;

private:
    bool FCare2007;
    TkrRadioGroup* FRegionBox = nullptr;
    TkrRadioGroup* FClientBox = nullptr;
    TkrRadioGroup* FActingBox = nullptr;
    TkrCheckBox* FSolicitorFirstBox = nullptr;
    TkrCheckBox* FSCABox = nullptr;
    TkrCheckBox* FSCARepresentingBox = nullptr;
    TkrCheckBox* FSCAGuidanceBox = nullptr;
    TkrCheckBox* FSCALinkedBox = nullptr;
    QLabel* FSCALabel = nullptr;
};

// "Other Public Law": no fee of its own, only the presets, other providers
// and the rates CCMS work is marked as claimed under.
class TClaim1OtherPublicLawPage : public TClaim1Page
{
public:
    TClaim1OtherPublicLawPage(TClaim1PageHost& Host, QWidget* Parent = nullptr);

    void RefreshPage() override;
    void EnablePage() override;

    TkrCheckBox* PublicLawOtherProvidersActedBox() const { return FOtherProvidersBox; }
    TkrRadioGroup* PublicLawFixedFeePresetsBox() const { return FPresetsBox; }
    TkrRadioGroup* FamilyRatesBox() const { return FFamilyRatesBox; }

private:
    TPublicLaw2010* Settings() const;

    TkrCheckBox* FOtherProvidersBox = nullptr;
    TkrRadioGroup* FPresetsBox = nullptr;
    TkrRadioGroup* FFamilyRatesBox = nullptr;
};

// "Children", "Finance" and "Domestic Abuse".
class TClaim1PrivateLawPage : public TClaim1FeePage
{
public:
    TClaim1PrivateLawPage(TClaim1PageHost& Host, TPrivateLawType Kind, QWidget* Parent = nullptr);

    void RefreshPage() override;
    void CalcFee() override;
    void UpdateClients() override;
    TPrivateLaw2010* PrivateSettings() const;
    // Finance: settlement excludes level 4 and enforcement, and the other
    // way; then the clients rule.
    void UpdateFinanceBoxes();

    TkrRadioGroup* RegionBox() const { return FRegionBox; }
    TkrCheckBox* Level3Box() const { return FLevel3Box; }
    TkrCheckBox* Level4Box() const { return FLevel4Box; }
    TkrCheckBox* EnforcementBox() const { return FEnforcementBox; }
    TkrCheckBox* SettlementFeeBox() const { return FSettlementBox; }
    TkrEdit* ThresholdFeeBox() const { return FThresholdBox; }
    TkrCheckBox* PaymentOnAccountBox() const { return FPaymentOnAccountBox; }
    TClaim1Memo* WorkAtAllLevelsReasonsBox() const { return FReasonsBox; }

protected:
    QString ControlName(const char* Role) const override;
    void ShowFee() override;
    void FixedFeeTyped(Currency Value) override;

private:
    void LevelClick(TkrCheckBox* Box, void (TPrivateLaw2010::*Set)(TClaim1Bool));

    TPrivateLawType FKind;
    TkrRadioGroup* FRegionBox = nullptr;
    TkrCheckBox* FLevel3Box = nullptr;
    TkrCheckBox* FLevel4Box = nullptr;
    TkrCheckBox* FEnforcementBox = nullptr;
    TkrCheckBox* FSettlementBox = nullptr;
    TkrEdit* FThresholdBox = nullptr;
    TkrCheckBox* FPaymentOnAccountBox = nullptr;
    TClaim1Memo* FReasonsBox = nullptr;
};
