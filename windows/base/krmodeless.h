// The modeless window base: one window of a kind at a time (made on first
// use, brought forward after), Close and Help on the bottom panel, and the
// pending edit of the active control stored whenever the window loses the
// focus, refreshes or closes. A closed window frees itself and clears the
// caller's variable.
#pragma once

#include "windows/base/krform.h"

#include <functional>

class QPushButton;

class TkrModeless : public TkrForm
{
    Q_OBJECT

public:
    explicit TkrModeless(QWidget* Parent = nullptr);
    ~TkrModeless() override;

    QPushButton* CloseBtn() const { return FCloseBtn; }
    QPushButton* HelpBtn() const { return FHelpBtn; }
    const QString& HelpTopic() const { return FHelpTopic; }
    void SetHelpTopic(const QString& Topic) { FHelpTopic = Topic; }

    // The window of class T held in Variable: made (owned by the
    // application, of that kind) when there is none, then shown and brought
    // forward.
    template <class T>
    static T* CreateSingleInstance(T*& Variable, TkrWindowType WindowType);

    virtual void CloseBtnClick();
    virtual void HelpBtnClick();

    // The base commit, then the active control's exit notification, so its
    // pending change is stored.
    void Commit() override;
    void UpdateControls() override;

    // Alt+Enter closes the grid editors and presses Close; other keys go to
    // the program's shortcuts.
    bool FormShortCut(int& Key, int ShiftState) override;

    // Shows the window and brings it forward. Opened while a modal window
    // is up (a button of an edit window), it is modal itself until it
    // closes: otherwise the modal window beneath would block its input.
    void ShowAndBringForward();

protected:
    void FormClose() override;
    void FormDeactivate() override;

private:
    QPushButton* FCloseBtn = nullptr;
    QPushButton* FHelpBtn = nullptr;
    QString FHelpTopic;
    // Clears the single-instance variable when the window goes.
    std::function<void()> FClearInstance;
};

template <class T>
T* TkrModeless::CreateSingleInstance(T*& Variable, TkrWindowType WindowType)
{
    if (!Variable) {
        Variable = new T(nullptr);
        Variable->setAttribute(Qt::WA_DeleteOnClose);
        Variable->SetWindowType(WindowType);
        T** Slot = &Variable;
        T* Made = Variable;
        static_cast<TkrModeless*>(Made)->FClearInstance = [Slot, Made] {
            if (*Slot == Made)
                *Slot = nullptr;
        };
    }
    static_cast<TkrModeless*>(Variable)->ShowAndBringForward();
    return Variable;
}
