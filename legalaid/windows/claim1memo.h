// A memo of the claim window's pages that writes its text when the user
// leaves it (after its change has been reported, so the history entry holds
// the text from before).
#pragma once

#include "grid/wrappers/kredit.h"
#include "grid/wrappers/krmemo.h"

#include <QtGui/QFocusEvent>

#include <functional>

class TClaim1Memo : public TkrMemo
{
public:
    using TkrMemo::TkrMemo;

    std::function<void()> OnExit;

protected:
    void focusOutEvent(QFocusEvent* Event) override
    {
        TkrMemo::focusOutEvent(Event);
        if (kr::CountsAsEnterOrLeave(Event) && OnExit)
            OnExit();
    }
};
