// Fields that few objects of a class hold, kept together in a block made
// only when one of them is set: an object without any carries one pointer
// instead of room for each. Reading an absent block reads its defaults.
#pragma once

#include <memory>
#include <utility>

namespace kr {

template <class Block>
class TOnDemand
{
public:
    // The fields, or their defaults when the block was never made.
    const Block& Get() const { return FBlock ? *FBlock : None(); }
    bool Made() const { return FBlock != nullptr; }
    // The fields to change, made first when absent.
    Block& Edit()
    {
        if (!FBlock)
            FBlock = std::make_unique<Block>();
        return *FBlock;
    }
    // Stores Value, making the block only when Value is not the default.
    template <class T>
    void Store(T Block::*Field, T Value)
    {
        if (!FBlock && Value == T())
            return;
        Edit().*Field = std::move(Value);
    }
    // Takes Field from Other, which is left without it.
    template <class T>
    void TakeFrom(T Block::*Field, TOnDemand& Other)
    {
        if (Other.FBlock)
            Store(Field, std::move(Other.FBlock.get()->*Field));
        else
            Store(Field, T());
    }

private:
    static const Block& None()
    {
        static const Block Defaults;
        return Defaults;
    }

    std::unique_ptr<Block> FBlock;
};

} // namespace kr
