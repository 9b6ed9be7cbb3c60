/*
 * Builds the pages of a wizard that gathers the choices for merging selected parts into one, and
 * decides when the category page is worth showing. The constructor creates the pages in a fixed
 * order and gives each question a radio group whose ids are the option positions, and the later
 * logic reads those ids. When the user moves forward or back, AdjustPageIndex may pass over the
 * category page, depending on the distinction chosen and on whether the parts' rates differ. That
 * comparison reads FSelectedParts, so the parts must be set before the user gets that far.
 */
#include "windows/editors/partdialogs/mergepartswizard.h"

#include "core/bill/part.h"
#include "core/framework/krlist.h"
#include "core/model/rates.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// These numbers are page positions. They must follow the order of the MakePage calls in the
// constructor, with the welcome page as 0, so moving a page means changing both.
enum TMergePage : int { mpWelcome = 0, mpDistinction = 1, mpCategories = 2, mpSort = 3, mpReady = 4 };

// Indexed by the id of the chosen distinction option, so the texts must stay in the order of the
// radio buttons, and a new option needs a new text and a wider range check in
// CopyFeeEarnerBoxClick.
const char* const MergeDistinctionTexts[] = {
    "This will create duplicate fee earners for each part being merged. It may result in far more fee earners "
    "than necessary but gives you full control of the work that was previously in each part. \r\n\r\nAdditional "
    "categories will not be created and if required must be created manually and the fee earners manually "
    "assigned. Until then, the value of the work as shown in the Control Centre is likely to change.",
    "This will create duplicate fee earners only where needed and will give you the option to create additional "
    "categories. \r\n\r\nThis is usually the best option where you want the value of the work to remain the "
    "same, but this will only work if all fee earners are correctly assigned to categories and the correct rates "
    "for those categories have been set up.",
    "This will not create any additional fee earners and all work will be merged together. This option is only "
    "suitable where you know all work is to be claimed at the same rate.",
};

} // namespace

TMergePartsWizard::TMergePartsWizard(QWidget* Parent) : TkrWizard(Parent)
{
    SetCommonName(QStringLiteral("Merge Parts Wizard"));
    SetWindowType(wtMergePartsWizard);

    auto* Welcome = new QVBoxLayout(WelcomePage());
    auto* Title = new QLabel(QStringLiteral(" Welcome to the Merge Parts Wizard"), WelcomePage());
    QFont Bold = Title->font();
    Bold.setBold(true);
    Title->setFont(Bold);
    Welcome->addWidget(Title);
    Welcome->addWidget(new QLabel(QStringLiteral("This wizard will help you merge the selected parts"), WelcomePage()));
    Welcome->addStretch(1);
    Welcome->addWidget(new QLabel(QStringLiteral("Press the \"Next\" button to continue."), WelcomePage()));

    QWidget* Distinction = MakePage(
        QStringLiteral("Claim work at different rates?"),
        QStringLiteral("Do you wish to maintain a distinction between the work that will be merged into a single "
                       "part?  A common reason for doing this is to enable the work to be claimed at different "
                       "rates."));
    // Option 1 is the default and also the id that AdjustPageIndex tests for, so reordering these
    // options changes when the category page appears.
    FCopyFeeEarnerBox = MakeChoice(Distinction, QStringLiteral("CopyFeeEarnerBox"),
                                   {QStringLiteral("Maintain a distinction by creating separate fee earners"),
                                    QStringLiteral("Maintain a distinction only where assigned rates change"),
                                    QStringLiteral("Do not maintain a distinction and merge all work")},
                                   1);
    // Created after the choice so that the explanation sits below the radio buttons in the page's
    // layout.
    FDistinctionLabel = new QLabel(Distinction);
    FDistinctionLabel->setObjectName(QStringLiteral("DistinctionLabel"));
    FDistinctionLabel->setWordWrap(true);
    Distinction->layout()->addWidget(FDistinctionLabel);
    connect(FCopyFeeEarnerBox, &QButtonGroup::idClicked, this, [this] { CopyFeeEarnerBoxClick(); });

    QWidget* Categories = MakePage(
        QStringLiteral("Create Categories?"),
        QStringLiteral("The wizard has detected that the rates for one or more categories in the parts being merged "
                       "are different.  You have also opted to maintain a distinction between the work in the "
                       "merged part where the rates are different.  \r\n\r\nThe wizard can create the additional "
                       "categories for you automatically. Do you wish it to do so?  If not you can always create "
                       "them manually afterwards."));
    // Id 0 creates the categories and id 1 leaves them alone. AdjustPageIndex selects id 1 itself
    // when this page is passed over.
    FCopyCategoryBox = MakeChoice(Categories, QStringLiteral("CopyCategoryBox"),
                                  {QStringLiteral("Create additional categories to reflect the change in rates"),
                                   QStringLiteral("Do not alter the categories")},
                                  0);

    QWidget* Sort = MakePage(
        QStringLiteral("Sort items?"),
        QStringLiteral("By default the work from the latter parts will be appended to the work in the first part.  "
                       "However the wizard can sort the merged part so that all timed attendances appear in date "
                       "order.\r\n\r\nAs always any blank or partial dates will appear at the begining of the list "
                       "when it is sorted and will have to be re-positioned manually afterwards."));
    FSortBox = MakeChoice(Sort, QStringLiteral("SortBox"),
                          {QStringLiteral("Do not sort items"), QStringLiteral("Sort items by date")}, 0);

    MakePage(QStringLiteral("Ready to Merge"),
             QStringLiteral("The Wizard has all the information needed to merge the selected parts into one.  Press "
                            "the finish button to carry out the selected tasks."));
    // Checking the default button from code does not emit idClicked, so the first explanation is
    // filled in here, once the label exists.
    CopyFeeEarnerBoxClick();
}

// Adds a page with a bold heading and wrapped text, and returns it so that a choice can be placed
// below them. The order of calls sets the page numbers.
QWidget* TMergePartsWizard::MakePage(const QString& Title, const QString& Text)
{
    auto* Page = new QWidget;
    auto* Layout = new QVBoxLayout(Page);
    auto* Heading = new QLabel(Title, Page);
    QFont Bold = Heading->font();
    Bold.setBold(true);
    Heading->setFont(Bold);
    auto* Body = new QLabel(Text, Page);
    Body->setWordWrap(true);
    Layout->addWidget(Heading);
    Layout->addWidget(Body);
    AddPage(Page);
    return Page;
}

// Adds a framed radio group to the end of the page's layout, so the page must already have one.
// Default must be a valid position in Items, because that button is used without a check. The
// group is a child of its box and is deleted with it.
QButtonGroup* TMergePartsWizard::MakeChoice(QWidget* Page, const QString& Name, const QStringList& Items,
                                            int Default)
{
    auto* Box = new QGroupBox(Page);
    Box->setObjectName(Name);
    auto* Layout = new QVBoxLayout(Box);
    auto* Group = new QButtonGroup(Box);
    Group->setObjectName(Name);
    for (int I = 0; I < Items.size(); ++I) {
        auto* Radio = new QRadioButton(Items[I], Box);
        Group->addButton(Radio, I);
        Layout->addWidget(Radio);
    }
    Group->button(Default)->setChecked(true);
    Page->layout()->addWidget(Box);
    return Group;
}

void TMergePartsWizard::CopyFeeEarnerBoxClick()
{
    // checkedId() is -1 when no button is checked, and the label is then cleared instead of
    // reading outside the table.
    const int Item = FCopyFeeEarnerBox->checkedId();
    FDistinctionLabel->setText(Item >= 0 && Item < 3 ? QString::fromUtf8(MergeDistinctionTexts[Item]) : QString());
}

// Compares each category's rates in the first part with those at the same position in every other
// part, and stops at the first difference. Positions a part lacks are passed over: with three
// categories in the first part and two in another, only positions 0 and 1 are compared. Fewer than
// two parts, or a first part without rates, count as no difference.
bool TMergePartsWizard::SelectedPartsRatesDiffer() const
{
    if (FSelectedParts.size() < 2)
        return false;
    const auto* First = dynamic_cast<const TPart*>(FSelectedParts.first());
    const TkrDataList* FirstRates = First ? First->UsingRates() : nullptr;
    if (!FirstRates)
        return false;
    for (int I = 0; I < FirstRates->Count(); ++I) {
        const auto* Class = dynamic_cast<const TRatesClass*>(FirstRates->GetItem(I));
        for (qsizetype P = 1; P < FSelectedParts.size(); ++P) {
            const auto* Other = dynamic_cast<const TPart*>(FSelectedParts[P]);
            const TkrDataList* OtherRates = Other ? Other->UsingRates() : nullptr;
            if (!Class || !OtherRates || I >= OtherRates->Count())
                continue;
            if (Class->IsDifferentFrom(dynamic_cast<const TRatesClass*>(OtherRates->GetItem(I))))
                return true;
        }
    }
    return false;
}

void TMergePartsWizard::AdjustPageIndex(int& Index, bool Forward)
{
    if (Index == mpDistinction)
        CopyFeeEarnerBoxClick();
    // The category question matters only for option 1 with differing rates. The cheap id test
    // comes first, so the rates are compared only when that option is chosen.
    if (Index == mpCategories && !(FCopyFeeEarnerBox->checkedId() == 1 && SelectedPartsRatesDiffer())) {
        // The question is not shown, so its answer is set to leaving the categories alone, in
        // place of the default that would create them.
        FCopyCategoryBox->button(1)->setChecked(true);
        // Steps on in the direction of travel: from 2, forward gives the sort page at 3 and back
        // gives the distinction page at 1.
        Index += Forward ? 1 : -1;
        // A step back lands on the distinction page after the check at the top has already run, so
        // its text is refreshed here.
        if (Index == mpDistinction)
            CopyFeeEarnerBoxClick();
    }
}
