#pragma once
// The panes of the window that hold no logic of their own: each makes and
// owns its widgets, under the object names the window has always used, and
// the window words them (RetranslateUi) and works them.
#include <QFrame>
#include <QScrollArea>
#include <QWidget>

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace glossmith {

class TDebugMemo;

// Small makers shared by the panes and the window.
QLabel* NewLabel(QWidget* parent, const char* name);
// Never a default button, and a click leaves the focus where the user was.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& text = QString());
QFrame* NewBevel(QWidget* parent, const char* name, QFrame::Shape shape);
QWidget* NewPane(QWidget* parent, const char* name);

// The context-menu panels, made later with the previews, in a grid that
// scrolls rather than squeezing them when the window is short; always wide
// enough for them, since a panel's text may grow at any time.
class TContextMenusPane : public QScrollArea {
 public:
  explicit TContextMenusPane(QWidget* parent);
  QWidget* Grid() const { return grid_; }
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;

 private:
  QWidget* grid_;
};

// The plugin list: a ticked plugin shows its menu texts.
class TPluginsPane : public QWidget {
 public:
  explicit TPluginsPane(QWidget* parent);
  QLabel* const Label1;
  QListWidget* const PluginCheckList;
  bool Filling = false;  // the window ticks the list itself: no click to follow
};

// What the program says while it works, for the curious.
class TDebugPane : public QWidget {
 public:
  explicit TDebugPane(QWidget* parent);
  QFrame* const Bevel2;
  QLabel* const Label2;
  TDebugMemo* const DebugMemo;
};

// The menu file and language file boxes, their "..." buttons, the code page
// and the command buttons, under the panes.
class TFilesPane : public QFrame {
 public:
  explicit TFilesPane(QWidget* parent);
  // A label and its field on the row under the language file box.
  void AddBesideLanguageFile(QWidget* label, QWidget* field);

  QLabel* const Label3;
  QLabel* const Label4;
  QLineEdit* const MenusFileEdit;
  QLineEdit* const LanguageFileEdit;
  QPushButton* const SelectMenuButton;
  QPushButton* const SelectLanguageButton;
  QPushButton* const LoadButton;
  QPushButton* const RefreshButton;
  QPushButton* const SaveButton;
  QPushButton* const AboutButton;
  QComboBox* CodePageCombo = nullptr;  // beside the language file, made with the code page choice
  QLabel* CodePageLabel = nullptr;
  QFileDialog* OpenDialog = nullptr;  // the window's, for both boxes
};

}  // namespace glossmith
