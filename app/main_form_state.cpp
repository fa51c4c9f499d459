// What the window keeps between runs and over Load files.
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <algorithm>

#include "main_form.h"
#include "window_settings.h"

namespace glossmith {

void TMainForm::RestoreWindowState() {
  geometryTimer_ = new QTimer(this);
  geometryTimer_->setSingleShot(true);
  geometryTimer_->setInterval(500);
  connect(geometryTimer_, &QTimer::timeout, this, [this] {
    TWindowSettings settings;
    settings.SetGeometry(saveGeometry());
  });
  setMinimumSize(minimumSizeHint().expandedTo(QSize(620, 330)));
  TWindowSettings settings;
  if (!restoreGeometry(settings.Geometry())) {
    resize(InitialSize());
    if (const QScreen* shown = screen()) {
      const QRect room = shown->availableGeometry();
      const QPoint centred = room.center() - rect().center();
      move(std::max(centred.x(), room.left()), std::max(centred.y(), room.top()));
    }
  }
  RestorePanes();
  if (!settings.MenusFile().isEmpty()) Files->MenusFileEdit->setText(settings.MenusFile());
  if (!settings.LanguageFile().isEmpty()) Files->LanguageFileEdit->setText(settings.LanguageFile());
}

void TMainForm::StoreWindowState() {
  TWindowSettings settings;
  settings.SetGeometry(saveGeometry());
  RememberPanes();
  if (!load_.MenusFile.isEmpty()) settings.SetTickedPlugins(load_.MenusFile, TickedPlugins());
}

// Stored absolute, so that a start from any folder (a desktop launcher) finds them.
void TMainForm::RememberFiles() { TWindowSettings().SetFiles(load_.MenusFile, FileNameText(document_->FileName())); }

void TMainForm::StoreGeometrySoon() { geometryTimer_->start(); }

void TMainForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (geometryTimer_) StoreGeometrySoon();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (geometryTimer_) StoreGeometrySoon();
}

// The engine holds which plugins are on; the list shows it.
std::set<std::string> TMainForm::TickedPlugins() const {
  std::set<std::string> names;
  if (!pluginEngine_) return names;
  for (int i = 0; i < pluginEngine_->Plugins.Count(); ++i) {
    const std::string name = pluginEngine_->Plugins.Names(i);
    if (pluginEngine_->IsPluginOn(name)) names.insert(name);
  }
  return names;
}

// The ticks of the engine being replaced stay, as far as their plugins are
// in the new table; a menu file loaded anew also gets back the ticks it had.
std::set<std::string> TMainForm::PluginTicksToKeep() {
  TWindowSettings settings;
  std::set<std::string> keep = TickedPlugins();
  const QString menusFile = QFileInfo(Files->MenusFileEdit->text()).absoluteFilePath();
  if (!load_.MenusFile.isEmpty()) settings.SetTickedPlugins(load_.MenusFile, keep);
  if (load_.MenusFile != menusFile) keep.merge(settings.TickedPlugins(menusFile));
  load_.MenusFile = menusFile;
  return keep;
}

}  // namespace glossmith
