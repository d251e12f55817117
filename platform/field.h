// The one-line input field.
#pragma once

#include <QLineEdit>

#include "platform/wsbase.h"

namespace ws {

// A press of any button moves the cursor to the pointer, clears the highlight
// and takes the focus before the press procedures run; only the left button
// highlights by dragging. The cursor keys, Tab and Return move the focus to
// the fields named in the properties when the field allows it.
class FieldEdit : public QLineEdit {
public:
    FieldEdit(WSCbase* owner, QWidget* parent);
    // Where the cursor stands before character `index`, in the field.
    QPoint pointOfChar(int index);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Moves the focus to the field named by the property; false when none.
    bool moveFocus(const char* targetProp, const char* enableProp);
    void press(QMouseEvent* e);
    WSCbase* owner_;
};

}  // namespace ws
