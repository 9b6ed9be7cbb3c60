// Copying an item that is freed straight after the copy: work moved to a
// list of another class goes as a copy of itself, and the copy may take the
// item's texts rather than share them, so that it need not touch their
// storage (in a long list, little of which is still in the cache).
#pragma once

class TGridItem;

namespace kr {

// While one lives, the item it names is copied only to be freed straight
// after: Assign may take that item's texts. The item is not to be read
// between the copy and its freeing.
class TAssignTakingFrom
{
public:
    explicit TAssignTakingFrom(const TGridItem& Source);
    ~TAssignTakingFrom();
    TAssignTakingFrom(const TAssignTakingFrom&) = delete;
    TAssignTakingFrom& operator=(const TAssignTakingFrom&) = delete;

private:
    const TGridItem* FPrevious;
};

// Whether Source is the item of the innermost TAssignTakingFrom.
bool AssignTakesFrom(const TGridItem* Source);

} // namespace kr
