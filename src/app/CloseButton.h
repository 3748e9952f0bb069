#pragma once

class QDialog;
class QPushButton;
class QVBoxLayout;

// The "Close" button of a window that only shows something, added at the foot of its
// layout: not the default button, which always looks so, so only the focus marks it
// (Escape closes too).
QPushButton* AddCloseButton(QDialog& dialog, QVBoxLayout& layout);
