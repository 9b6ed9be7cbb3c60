// Texts that every line of a container asks of it in one walk, worked out
// for the first line that asks and kept in the container with the walk's
// number (see ownerwalk.h): a later walk, or none, works them out afresh.
#pragma once

#include <QtCore/QString>

#include <array>
#include <cstdint>

class TExportingBillSchItem;

namespace kr::billmodel {

// The wording of a line's name that its bill's choices pick: the category
// (by its description index) or the fee earner (by its own).
struct TItemNameChoice
{
    int CategoryIndex = 0;
    int FeeEarnerIndex = 0;
    bool ByFeeEarner = false;

    bool operator==(const TItemNameChoice&) const = default;
};

class TContainerTexts
{
public:
    TContainerTexts() = default;
    // A copy of a container works out its own.
    TContainerTexts(const TContainerTexts&) noexcept {}
    TContainerTexts& operator=(const TContainerTexts&) noexcept;

    // The name of the container's first line that later lines compare
    // theirs with: kept for the walk open now with First and Choice.
    struct TFirstName
    {
        QString Name;
        // Whether the name holds the character that escaping writes as a
        // hyphen, the only way two names can print alike.
        bool WrittenAsHyphen = false;
    };
    const TFirstName* FirstName(const TExportingBillSchItem* First, const TItemNameChoice& Choice) const;
    void KeepFirstName(const TExportingBillSchItem* First, const TItemNameChoice& Choice, TFirstName Name) const;

    // The short text of a rate class, where its phrase holds no token and so
    // says the same for every line: kept for the walk open now with the
    // template it was evaluated for.
    const QString* RateClassText(int RateClass, const void* Template) const;
    void KeepRateClassText(int RateClass, const void* Template, const QString& Text) const;

private:
    mutable uint64_t FFirstWalk = 0;
    mutable const TExportingBillSchItem* FFirst = nullptr;
    mutable TItemNameChoice FChoice;
    mutable TFirstName FFirstName;

    static constexpr int RateClasses = 13;
    struct TRateClassText
    {
        uint64_t Walk = 0;
        const void* Template = nullptr;
        QString Text;
    };
    mutable std::array<TRateClassText, RateClasses> FRateClassTexts;
};

} // namespace kr::billmodel
