// Yes-or-no answers about a few texts, kept by the texts' storage.
//
// A document asks the same few phrase or pattern texts the same question for
// line after line. The kept copies hold their texts' storage, so while one is
// kept no other text can take its place there: the same storage is the same
// text. That holds only for storage a copy owns: a text over raw data (or a
// literal) may have its characters written over by whoever owns them, so
// such a text is asked afresh each time. A null text is never kept.
#pragma once

#include <QtCore/QString>

#include <array>
#include <cstddef>

namespace kr {

// Whether a copy of Text holds its characters: not a literal's or raw data's,
// which whoever owns them may write over in place.
inline bool OwnsItsCharacters(const QString& Text) { return Text.data_ptr().isMutable(); }

template <std::size_t Slots>
class TKeptAnswers
{
public:
    // The answer for Text, worked out by Work() the first time it is asked
    // (or again once it has given way to newer texts).
    template <typename TWork>
    bool Answer(const QString& Text, TWork&& Work)
    {
        const bool Keepable = !Text.isNull() && OwnsItsCharacters(Text);
        if (Keepable)
            for (const TKept& K : FKept)
                if (K.Text.constData() == Text.constData() && K.Text.size() == Text.size())
                    return K.Answer;
        const bool Answer = Work();
        if (Keepable) {
            FKept[FNext] = {Text, Answer};
            FNext = (FNext + 1) % Slots;
        }
        return Answer;
    }

private:
    struct TKept
    {
        QString Text;
        bool Answer = false;
    };
    std::array<TKept, Slots> FKept;
    std::size_t FNext = 0;
};

} // namespace kr
