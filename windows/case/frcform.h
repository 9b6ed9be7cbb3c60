// The fixed recoverable costs window: the facts of a claim under the fixed
// costs rules (protocol, track, band, stage, values, the hearing) and the
// items claimed with their amounts and explanations, one page of stages and
// items for the table that applies. Every edit goes straight into the
// bill's fixed-costs record, which recalculates; the window then redraws
// from the record. Modeless, at most one; no edit-history entries.
#pragma once

#include "windows/base/krmodeless.h"

#include "core/calc/fixedcosts.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class TCommandHub;
class TExitEdit;
class TExitMemo;

class TFRCForm : public TkrModeless
{
    Q_OBJECT

public:
    // The controls whose enabled state follows the record, in order.
    enum TFlag : int {
        FFRCComplexityBand,
        FFRCNoOfDefendants,
        FFRCAdditionalFullTrialDays,
        FFRCAdditionalHalfTrialDays,
        FFRCAdditionalClaimants,
        FFRCAdditionalClaimantsExplanation,
        FFRCLondonWeightingExplanation,
        FFRCTrialBundle,
        FFRCDefenceToCounterclaim,
        FFRCPostIssueAdvice,
        FFRCPostIssueAdviceAmount,
        FFRCPostIssueAdviceExplanation,
        FFRCAdvocacyFT,
        FFRCAdvocacyAmountFT,
        FFRCAdvocacyExplanationFT,
        FFRCAdvocacyIT,
        FFRCAdvocacyAmountIT,
        FFRCAdvocacyExplanationIT,
        FFRCAdvocacyRTA,
        FFRCAdvocacyAmountRTA,
        FFRCAdvocacyExplanationRTA,
        FFRCAdvocacyNIHL,
        FFRCAdvocacyAmountNIHL,
        FFRCAdvocacyExplanationNIHL,
        FFRCAdviceOnDefence,
        FFRCAdviceOnDefenceAmount,
        FFRCAdviceOnDefenceExplanation,
        FFRCAdviceOnDamagesForChild,
        FFRCAdviceOnDamagesForChildAmount,
        FFRCAdviceOnDamagesForChildExplanation,
        FFRCAttendanceWithCounselAtTrial,
        FFRCAttendanceWithCounselAtTrialAmount,
        FFRCAttendanceWithCounselAtTrialExplanation,
        FFRCReservedJudgment,
        FFRCReservedJudgmentAmount,
        FFRCReservedJudgmentExplanation,
        FFRCAdvocacyReducedFT,
        FFRCAdvocacyReducedIT,
        FFRCAdviceUnderRTAProtocolAmount,
        FFRCAdviceUnderRTAProtocolExplanation,
        FFRCStatementOfCaseAmountFT,
        FFRCStatementOfCaseExplanationFT,
        FFRCStatementOfCaseAmountIT,
        FFRCStatementOfCaseExplanationIT,
        FFRCADRMeetingAmount,
        FFRCADRMeetingExplanation,
        FFRCADRCounselFeesAmount,
        FFRCADRCounselFeesExplanation,
        FFRCApprovalOfSettlementAmount,
        FFRCApprovalOfSettlementExplanation,
        FFRCPapersPrepared,
        FlagCount
    };

    explicit TFRCForm(QWidget* Parent = nullptr);
    ~TFRCForm() override;

    // The bill's record; null without a bill.
    static TFixedCosts* Record();
    // Records the edit-history entry of a change of Field about to be made.
    void Journal(const QString& Field);

    void UpdateControls() override;
    QWidget* GetIndexedControl(int Index) override;

    // --- What tests and the search read ------------------------------------
    bool Flag(TFlag Which) const { return FFlags[size_t(Which)]; }
    QWidget* FlagControl(TFlag Which) const { return FFlagControls[size_t(Which)]; }
    QStackedWidget* FRCPageControl() const { return FPageControl; }
    // The page's height in the table of pages (the window takes it, within
    // the screen).
    int PageHeight() const { return FPageHeight; }
    QLabel* TotalLabel() const { return FTotalLabel; }
    QLabel* DisclaimerLabel() const { return FDisclaimerLabel; }
    QButtonGroup* ProtocolGroup() const { return FProtocol; }
    QButtonGroup* TrackGroup() const { return FTrack; }
    QButtonGroup* StageGroup(TFixedCostsActiveStage Page) const;
    QSpinBox* ComplexityBandBox() const { return FComplexityBand; }
    QSpinBox* NoOfDefendantsBox() const { return FNoOfDefendants; }
    QSpinBox* AdditionalClaimantsBox() const { return FAdditionalClaimants; }
    QCheckBox* LondonWeightingBox() const { return FLondonWeighting; }
    // The amount edit of an item on a page (the stage amount for
    // StageAmount), and the explanation memo.
    TExitEdit* AmountBox(TFixedCostsActiveStage Page, int Item) const;
    TExitMemo* ExplanationBox(TFixedCostsActiveStage Page, int Item) const;
    QCheckBox* ItemBox(TFixedCostsActiveStage Page, int Item) const;
    static constexpr int StageItem = -1;
    TExitMemo* AdditionalClaimantsExplanationBox() const { return FAdditionalClaimantsExplanation; }
    TExitMemo* LondonWeightingExplanationBox() const { return FLondonWeightingExplanation; }
    // The disclaimer's text, two paragraphs.
    static QString DisclaimerText();
    void DisclaimerLabelClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TItemControls
    {
        int Item = StageItem; // a kr::FixedCostsItem, or the stage
        QCheckBox* Check = nullptr;
        TExitEdit* Amount = nullptr;
        TExitMemo* Explanation = nullptr;
    };
    struct TPage
    {
        TFixedCostsActiveStage Stage = fcasNone;
        QWidget* Sheet = nullptr;
        QButtonGroup* Stages = nullptr;
        QList<TItemControls> Items;
    };

    // The control names: a page's sheet, stage group, stage amount and stage
    // explanation; an item's check box, amount and explanation.
    template <size_t N>
    using TNames = std::array<const char*, N>;
    QWidget* MakePage(TPage& Page, const TNames<4>& Names, const QStringList& Stages);
    TItemControls AddItem(TPage& Page, QWidget* Sheet, int Item, const QString& Caption, const TNames<3>& Names);
    QCheckBox* AddSwitch(QWidget* Sheet, kr::FixedCostsSwitch Switch, const QString& Caption, const char* Name);
    TExitEdit* AddCredit(QWidget* Sheet, const char* Name);
    TExitMemo* MakeMemo(QWidget* Parent, const QString& Name);
    const TPage* PageOf(TFixedCostsActiveStage Stage) const;
    void UpdateTotal();
    void UpdateEnabling();
    void ShowExplanation(TExitMemo* Memo, const QString& Text);
    static void ClearExplanationPrompt(TExitMemo* Memo);
    void SetExplanation(int Item, const QString& Text);

    bool FUpdating = false;
    // Set while UpdateControls runs: the base's commit leaves the focused
    // box, whose exit redraws, and that redraw must not start over.
    bool FRedrawing = false;
    std::array<bool, FlagCount> FFlags{};
    std::array<QWidget*, FlagCount> FFlagControls{};
    int FPageHeight = 0;

    QButtonGroup* FProtocol = nullptr;
    QButtonGroup* FTrack = nullptr;
    QButtonGroup* FHearingType = nullptr;
    QSpinBox* FComplexityBand = nullptr;
    QSpinBox* FNoOfDefendants = nullptr;
    QSpinBox* FAdditionalClaimants = nullptr;
    QSpinBox* FAdditionalFullTrialDays = nullptr;
    QSpinBox* FAdditionalHalfTrialDays = nullptr;
    QCheckBox* FLondonWeighting = nullptr;
    QCheckBox* FAdditionalCosts = nullptr;
    TExitEdit* FHearingDate = nullptr;
    TExitEdit* FMonetaryValue = nullptr;
    TExitEdit* FNonMonetaryValue = nullptr;
    TExitMemo* FAdditionalClaimantsExplanation = nullptr;
    TExitMemo* FLondonWeightingExplanation = nullptr;
    QLabel* FDisclaimerLabel = nullptr;
    QLabel* FTotalLabel = nullptr;
    QScrollArea* FPageScroll = nullptr;
    QStackedWidget* FPageControl = nullptr;
    QWidget* FSheetBlank = nullptr;
    std::array<TPage, 5> FPages; // by TFixedCostsActiveStage
    QList<std::pair<QCheckBox*, kr::FixedCostsSwitch>> FSwitchBoxes;
    QList<TExitEdit*> FCreditBoxes;
};

void RegisterFRCWindow(TCommandHub& Hub, TFRCForm*& Variable);
