/*
 * Caches one first name and one text per rate class, each stamped with the owner walk current when
 * it was kept. Lookups return a pointer into the cache only if that walk is still current and the
 * keys match, otherwise null.
 */
#include "export/billmodel/containertexts.h"

#include "export/billmodel/ownerwalk.h"

namespace kr::billmodel {

TContainerTexts& TContainerTexts::operator=(const TContainerTexts&) noexcept
{
    // Assignment copies nothing from the source; it only invalidates this object's own entries.
    FFirstWalk = 0;
    for (TRateClassText& T : FRateClassTexts)
        T.Walk = 0;
    return *this;
}

const TContainerTexts::TFirstName* TContainerTexts::FirstName(const TExportingBillSchItem* First,
                                                              const TItemNameChoice& Choice) const
{
    const uint64_t Walk = TOwnerWalk::Current();
    // Without the zero test, a cleared stamp would match whenever no walk is current.
    if (Walk == 0 || FFirstWalk != Walk || FFirst != First || !(FChoice == Choice))
        return nullptr;
    return &FFirstName;
}

void TContainerTexts::KeepFirstName(const TExportingBillSchItem* First, const TItemNameChoice& Choice,
                                    TFirstName Name) const
{
    const uint64_t Walk = TOwnerWalk::Current();
    if (Walk == 0)
        return;
    // There is a single slot, so a different item or choice replaces the previous name.
    FFirstWalk = Walk;
    FFirst = First;
    FChoice = Choice;
    FFirstName = std::move(Name);
}

const QString* TContainerTexts::RateClassText(int RateClass, const void* Template) const
{
    const uint64_t Walk = TOwnerWalk::Current();
    if (Walk == 0 || RateClass < 0 || RateClass >= RateClasses)
        return nullptr;
    const TRateClassText& T = FRateClassTexts[size_t(RateClass)];
    // Text kept in walk 5 is a miss in walk 6, even for the same template pointer.
    return T.Walk == Walk && T.Template == Template ? &T.Text : nullptr;
}

void TContainerTexts::KeepRateClassText(int RateClass, const void* Template, const QString& Text) const
{
    const uint64_t Walk = TOwnerWalk::Current();
    if (Walk == 0 || RateClass < 0 || RateClass >= RateClasses)
        return;
    TRateClassText& T = FRateClassTexts[size_t(RateClass)];
    T.Walk = Walk;
    T.Template = Template;
    T.Text = Text;
}

} // namespace kr::billmodel
