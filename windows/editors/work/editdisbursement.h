// The record edit window of disbursements (TEditDisbursementWindow): a list
// of pages on the left (General, PTA, the expert pages, Assessed Costs,
// Properties) over the disbursements of any list, one or several at once,
// with the same rule as the attendance window: OK writes only the fields
// whose control no longer shows its start value, to every item.
#pragma once

#include "windows/editors/work/workeditwindow.h"

// Lets a window edit disbursements through pages of controls, which accessors hand out to other
// code while handlers answer clicks and focus leaving a box. The state comes in two parallel sets:
// pointers to the controls, and the start values that the controls are compared with on saving. A
// control added to one set without its partner in the other has nothing to be compared with.
// Protected overrides tie the window into the showing and writing steps of its base class. The
// control classes are only declared by name, since just pointers to them appear, so code that
// calls through an accessor must include the Qt header itself.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QWidget;
class TDisbursement;

class TEditDisbursementWindow : public TWorkEditWindow
{
    Q_OBJECT

public:
    // Being explicit, it keeps a plain QWidget pointer from silently turning into an edit window
    // where one is expected.
    explicit TEditDisbursementWindow(QWidget* Parent = nullptr);

    // The accessors return the window's own pointer, not a copy of the control. Const covers only
    // the pointer, so AmountBox()->setText("10") compiles even on a const window and changes what
    // the user sees. Callers must not delete what they get.
    QListWidget* ListBox() const { return FListBox; }
    QStackedWidget* PageControl() const { return FPageControl; }
    QWidget* GeneralPage() const { return FGeneralPage; }
    QWidget* PTAPage() const { return FPTAPage; }
    QWidget* IPExpertPage() const { return FIPExpertPage; }
    QWidget* LAExpertPage() const { return FLAExpertPage; }
    QWidget* AssessedPage() const { return FAssessedPage; }
    QWidget* PropertiesPage() const { return FPropertiesPage; }
    QLineEdit* AmountBox() const { return FAmountBox; }
    QLineEdit* VatBox() const { return FVatBox; }
    QLineEdit* PercentageBox() const { return FPercentageBox; }
    QLineEdit* AssessedAmountBox() const { return FAssessedAmountBox; }
    QLineEdit* AssessedVatBox() const { return FAssessedVatBox; }
    QComboBox* CounselBox() const { return FCounselBox; }
    QLineEdit* PayeeBox() const { return FPayeeBox; }
    QLineEdit* InvoiceNoBox() const { return FInvoiceNoBox; }
    QLineEdit* InvoiceDateBox() const { return FInvoiceDateBox; }
    QLineEdit* DatePaidBox() const { return FDatePaidBox; }
    QComboBox* ExpertGroupBox() const { return FExpertGroupBox; }
    QComboBox* ExpertTypeBox() const { return FExpertTypeBox; }
    QLineEdit* ExpertTypeOtherBox() const { return FExpertTypeOtherBox; }
    QComboBox* ExpertWorkTypeBox() const { return FExpertWorkTypeBox; }
    QLineEdit* ExpertPrepRateBox() const { return FExpertPrepRateBox; }
    QLineEdit* IPExpertRateBox() const { return FIPExpertRateBox; }
    QLineEdit* ExpertPrepCostBox() const { return FExpertPrepCostBox; }
    QLineEdit* ExpertCourtRateBox() const { return FExpertCourtRateBox; }
    QLineEdit* ExpertCourtCostBox() const { return FExpertCourtCostBox; }
    QLineEdit* ExpertTravelCostsBox() const { return FExpertTravelCostsBox; }
    QLineEdit* ExpertOtherCostsBox() const { return FExpertOtherCostsBox; }
    QLineEdit* IPExpertTimeBox() const { return FIPExpertTimeBox; }
    QLineEdit* CMSActivityBox() const { return FCMSActivityBox; }
    QComboBox* CounselN260TypeBox() const { return FCounselN260TypeBox; }
    QLineEdit* EntryNoBox() const { return FEntryNoBox; }
    QLineEdit* DocRefBox() const { return FDocRefBox; }
    QLineEdit* ExplanationBox() const { return FExplanationBox; }
    QPushButton* AssessedAsDrawnBtn() const { return FAssessedAsDrawnBtn; }
    QCheckBox* ExcludedBox() const { return FExcludedBox; }
    QCheckBox* EstimatedBox() const { return FEstimatedBox; }
    QCheckBox* DrawAttentionBox() const { return FDrawAttentionBox; }
    QCheckBox* ExpertBox() const { return FExpertBox; }
    QCheckBox* CourtFeesBox() const { return FCourtFeesBox; }
    QCheckBox* CLSBox() const { return FCLSBox; }
    QCheckBox* PaidBox() const { return FPaidBox; }
    QCheckBox* InvoiceBox() const { return FInvoiceBox; }
    QCheckBox* ReceiptBox() const { return FReceiptBox; }
    QCheckBox* ExpertRateAuthorisedBox() const { return FExpertRateAuthorisedBox; }
    QCheckBox* PreAgreedBox() const { return FPreAgreedBox; }
    // The captions of the page list, in order.
    QStringList PageNames() const;
    // Shows the page of the list entry with that caption; false when none.
    bool ChoosePage(const QString& Caption);

    // Key comes by reference, so a change made to it here reaches the caller, while ShiftState is
    // a plain copy.
    bool FormShortCut(int& Key, int ShiftState) override;
    // Virtual, so a derived window can replace the reaction to the page list.
    virtual void ListBoxClick();
    // These handlers are ordinary public methods, not declared as slots. They must be connected by
    // function pointer or lambda, because Qt's lookup by name with SLOT() would not find them.
    void AssessedAsDrawnBtnClick();
    // The exit handlers receive no arguments, so whatever they need has to come from the window's
    // own fields.
    void ExpertGroupBoxExit();
    void ExpertPrepRateBoxExit();
    void IPExpertRateBoxExit();
    void DrawAttentionBoxClick();
    void CLSBoxClick();

protected:
    void FormShow() override;
    // Returns nothing, so a caller cannot learn from the call itself whether a value was refused.
    void WriteChanges() override;
    bool LeaveFocusedBox() override;
    QStringList CompletionTexts() const override;
    // The list is returned by value but holds plain pointers: removing an entry from it leaves the
    // window alone, while changing an entry changes the disbursement itself, even though the
    // method is const.
    QList<TDisbursement*> Disbursements() const;
    // Caption and page are passed together because an entry needs both halves, the text to pick in
    // the list and the widget to show for it.
    void AddPageEntry(const QString& Caption, QWidget* Page);
    // The visibility of the General page's controls that the modes decide.
    void ShowModeControls();

    // The pointers start as null before the constructor body runs, so an accessor gives null until
    // its control is created. The class declares no destructor that deletes them, so each control
    // needs a Qt parent to be freed with the window.
    QListWidget* FListBox = nullptr;
    QStackedWidget* FPageControl = nullptr;
    QWidget* FGeneralPage = nullptr;
    // Has no accessor, so only this class and those derived from it can reach it by name; the same
    // holds for the labels below.
    QWidget* FGeneralLower = nullptr;
    QWidget* FPTAPage = nullptr;
    QWidget* FIPExpertPage = nullptr;
    QWidget* FLAExpertPage = nullptr;
    QWidget* FAssessedPage = nullptr;
    QWidget* FPropertiesPage = nullptr;
    QLineEdit* FAmountBox = nullptr;
    QLineEdit* FVatBox = nullptr;
    QLabel* FPercentageLabel = nullptr;
    QLineEdit* FPercentageBox = nullptr;
    QLineEdit* FAssessedAmountBox = nullptr;
    QLineEdit* FAssessedVatBox = nullptr;
    QComboBox* FCounselBox = nullptr;
    QLineEdit* FPayeeBox = nullptr;
    QLineEdit* FInvoiceNoBox = nullptr;
    QLineEdit* FInvoiceDateBox = nullptr;
    QLineEdit* FDatePaidBox = nullptr;
    QComboBox* FExpertGroupBox = nullptr;
    QComboBox* FExpertTypeBox = nullptr;
    QLineEdit* FExpertTypeOtherBox = nullptr;
    QComboBox* FExpertWorkTypeBox = nullptr;
    QLineEdit* FExpertPrepRateBox = nullptr;
    QLineEdit* FIPExpertRateBox = nullptr;
    QLineEdit* FExpertPrepCostBox = nullptr;
    QLineEdit* FExpertCourtRateBox = nullptr;
    QLineEdit* FExpertCourtCostBox = nullptr;
    QLineEdit* FExpertTravelCostsBox = nullptr;
    QLineEdit* FExpertOtherCostsBox = nullptr;
    QLineEdit* FIPExpertTimeBox = nullptr;
    QLineEdit* FCMSActivityBox = nullptr;
    QLabel* FCounselN260TypeLabel = nullptr;
    QComboBox* FCounselN260TypeBox = nullptr;
    QLabel* FEntryNoLabel = nullptr;
    QLineEdit* FEntryNoBox = nullptr;
    QLabel* FDocRefLabel = nullptr;
    QLineEdit* FDocRefBox = nullptr;
    QLineEdit* FExplanationBox = nullptr;
    QPushButton* FAssessedAsDrawnBtn = nullptr;
    QCheckBox* FExcludedBox = nullptr;
    QCheckBox* FEstimatedBox = nullptr;
    QCheckBox* FDrawAttentionBox = nullptr;
    QCheckBox* FExpertBox = nullptr;
    QCheckBox* FCourtFeesBox = nullptr;
    QCheckBox* FCLSBox = nullptr;
    QCheckBox* FPaidBox = nullptr;
    QCheckBox* FInvoiceBox = nullptr;
    QCheckBox* FReceiptBox = nullptr;
    QCheckBox* FExpertRateAuthorisedBox = nullptr;
    QCheckBox* FPreAgreedBox = nullptr;

    // Start values are kept as text, so they must have exactly the form the box shows: "10" and
    // "10.00" are the same amount but unequal strings, and would count as an edit. A string not
    // yet set equals the text of an empty box.
    QString FAmount, FVat, FAssessedAmount, FAssessedVat, FPercentage, FPayee, FInvoiceNo, FInvoiceDate, FDatePaid,
        FCounsel, FCMSActivity, FEntryNo, FCounselN260Type, FExpertGroup, FExpertType, FExpertTypeOther,
        FExpertWorkType, FExpertPrepRate, FExpertPrepCost, FExpertCourtRate, FExpertCourtCost, FExpertTravelCosts,
        FExpertOtherCosts, FExpertTime, FDocRef, FExplanation;
    // Each flag is an int, which has room for more than on and off. Each also needs its own
    // initialiser: unlike a QString, which starts empty, an int member left without one holds an
    // indeterminate value.
    int FExcluded = 1, FEstimated = 1, FExpert = 1, FCOurtFees = 1, FCLSIP = 1, FInvoice = 1, FPaid = 1, FReceipt = 1,
        FDrawAttention = 1, FExpertRateAuthorised = 1, FPreAgreed = 1;
};
