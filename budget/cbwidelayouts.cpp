// The wide Precedent H layouts' hooks and page plan, and the
// discussion-only templates.
#include "budget/cbwidelayouts.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"

namespace {

// Plans how a budget's phases fall on wide pages, and registers the template classes. The export
// walks six fixed pages, then as many extra ones as the parts beyond the tenth need, moving the
// current page on after each. The page-to-part mapping reads that counter, while the label, first,
// last and repeat answers go by phase ID, with 1000 and up placed by Index instead. Both views
// have to agree, so a change to the page sequence touches all of them.
bool IsAdded(int32_t PhaseID) { return PhaseID >= 1000; }

} // namespace

// ---- The wide layouts ---------------------------------------------------------------

template <class TBase>
bool TWidePrecedentH<TBase>::RepeatDetailColumns(const TCostsBudget* Budget, int32_t PhaseID, int Index) const
{
    // A null budget counts as the option being off; phase 20 still answers true.
    const bool Repeat = Budget && Budget->XLSRepeatDetailCols();
    if (IsAdded(PhaseID))
        return Repeat && IsFirstPhaseOnPage(PhaseID, Index);
    switch (PhaseID) {
    case 20: return true;
    case 50:
    case 80:
    case 91:
    case 100:
    case 120: return Repeat;
    default: return false;
    }
}

template <class TBase>
QString TWidePrecedentH<TBase>::PageLabel(int32_t PhaseID, int Index) const
{
    int Page = 0;
    if (IsAdded(PhaseID)) {
        Page = Index / 2 + 8;
    } else {
        switch (PhaseID) {
        case 20:
        case 30: Page = 2; break;
        case 50:
        case 70: Page = 3; break;
        case 80:
        case 90: Page = 4; break;
        case 91: Page = 5; break;
        case 100:
        case 110: Page = 6; break;
        case 120:
        case 130: Page = 7; break;
        default: break;
        }
    }
    // An unlisted phase leaves Page at 0 and gets "Page " with no number.
    return QStringLiteral("Page ") + (Page ? QString::number(Page) : QString());
}

template <class TBase>
bool TWidePrecedentH<TBase>::IsLastPhaseOnPage(int32_t PhaseID, int Index) const
{
    if (IsAdded(PhaseID))
        return Index % 2 == 0;
    switch (PhaseID) {
    case 30:
    case 70:
    case 90:
    // Phase 91 has its page to itself, so it is also listed as a first phase.
    case 91:
    case 110:
    case 130: return true;
    default: return false;
    }
}

template <class TBase>
bool TWidePrecedentH<TBase>::IsFirstPhaseOnPage(int32_t PhaseID, int Index) const
{
    if (IsAdded(PhaseID))
        return Index % 2 == 1;
    switch (PhaseID) {
    case 20:
    case 50:
    case 80:
    case 91:
    case 100:
    case 120: return true;
    default: return false;
    }
}

template <class TBase>
void TWidePrecedentH<TBase>::SetPageFirstPart()
{
    // Zero-based part indexes for pages 1 to 6. Page 4, the expert summary, starts at 5, inside
    // the pair that begins at 4 on page 3, so the later pages don't follow a plain step of two
    // until page 7: 2 * 7 - 4 = 10, then 12 for page 8.
    static constexpr int FirstParts[] = {0, 2, 4, 5, 6, 8};
    const int Page = this->CurrPage();
    if (Page >= 1 && Page <= 6)
        this->SetCurrPart(FirstParts[Page - 1]);
    else if (Page > 6)
        this->SetCurrPart(2 * Page - 4);
    else
        this->SetCurrPart(0);
}

template <class TBase>
void TWidePrecedentH<TBase>::ExportPhasePages(TCostsBudget* Budget)
{
    if (!Budget)
        return;
    this->SetCurrPage(1);
    for (TRTFSectionType Type : {rst2PhaseWide, rst2PhaseWide, rst2PhaseWide, rstExpertWide, rst2PhaseWide,
                                 rst2PhaseWide}) {
        this->SetSectionType(Type);
        if (Type == rstExpertWide)
            this->ExportExpertFeeSummary(Budget);
        else
            this->WritePhasePage(Budget);
        this->SetCurrPage(this->CurrPage() + 1);
    }
    const int Parts = Budget->Schedules()->PartCount();
    // The fixed pages cover ten parts. Without this return, exactly ten would still give one extra
    // page, as -1 / 2 truncates to 0 before the 1 is added.
    if (Parts <= 10)
        return;
    // Two parts to a page, rounded up: 11 or 12 parts give one page, 13 give two.
    this->FContingentPages = (Parts - 11) / 2 + 1;
    for (int i = 0; i < this->FContingentPages; ++i) {
        this->SetSectionType(rst2PhaseWide);
        this->WritePhasePage(Budget);
        this->SetCurrPage(this->CurrPage() + 1);
    }
}

// The member bodies are in this source file, so a further base class needs its own instantiation
// here to link.
template class TWidePrecedentH<TCostsBudgetTemplatev3>;
template class TWidePrecedentH<TCostsBudgetTemplatev4>;
template class TWidePrecedentH<TCostsBudgetTemplatev5>;

// ---- The discussion-only templates --------------------------------------------------

template <class TBase>
void TDiscussionOnly<TBase>::SetTemplateVariables(TExportingDocument* Doc)
{
    TBase::SetTemplateVariables(Doc);
    // Set after the base's preparation, so that this value stands; a document that isn't a budget
    // gets the base's preparation alone.
    if (auto* Budget = dynamic_cast<TCostsBudget*>(Doc))
        Budget->SetWantDiscussionStandalone(true);
}

template class TDiscussionOnly<TCostsBudgetTemplatev3>;
template class TDiscussionOnly<TCostsBudgetTemplatev4>;
template class TDiscussionOnly<TCostsBudgetTemplatev5>;

// ---- Classes ------------------------------------------------------------------------

#define KR_BUDGET_CLASS(Name, Parent)                                                                          \
    const TkrClassInfo& Name::StaticClass()                                                                  \
    {                                                                                                        \
        static const TkrClassInfo Info{#Name, &Parent::StaticClass(), nullptr};                              \
        return Info;                                                                                         \
    }                                                                                                        \
    const TkrClassInfo& Name::ClassType() const { return StaticClass(); }

// The parent named here is the plain budget template, not the class template in between. The
// discussion classes are numbered one below their parent: v2 goes with v3.
KR_BUDGET_CLASS(TCostsBudgetTemplatev3a, TCostsBudgetTemplatev3)
KR_BUDGET_CLASS(TCostsBudgetTemplatev4a, TCostsBudgetTemplatev4)
KR_BUDGET_CLASS(TCostsBudgetTemplatev5a, TCostsBudgetTemplatev5)
KR_BUDGET_CLASS(TCostsBudgetDiscussionTemplatev2, TCostsBudgetTemplatev3)
KR_BUDGET_CLASS(TCostsBudgetDiscussionTemplatev3, TCostsBudgetTemplatev4)
KR_BUDGET_CLASS(TCostsBudgetDiscussionTemplatev4, TCostsBudgetTemplatev5)

#undef KR_BUDGET_CLASS
