// とてぽんのはたあげゲーム: creates the application, its window and the
// parts the game logic talks to, then starts the game's Main.
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <iostream>

#include "ClockRandom.h"
#include "Direction.h"
#include "FirstFrame.h"
#include "Fonts.h"
#include "Game.h"
#include "GameFiles.h"
#include "GameIcon.h"
#include "GameInfo.h"
#include "HelpDialogs.h"
#include "KeyLatch.h"
#include "Language.h"
#include "QtClock.h"
#include "ScoreFile.h"
#include "SdlPads.h"
#include "SdlSound.h"
#include "StderrReporter.h"
#include "System.h"

int main(int argc, char* argv[]) {
  using namespace totepon;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("totepon"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  InstallFontSubstitutes();
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  const Language language = ChooseLanguage(QLocale::system().uiLanguages());
  UseLanguage(language);
  UseLayoutDirection(language);
  if (!language.IsGamesOwn()) UseFacesOfTheTranslation();
  const GameFiles files = LocateGameFiles();
  SdlSound sound;
  Game window;
  QtClock clock;
  KeyLatch keys([&clock](const QKeyEvent& key) { clock.CatchUpTo(key); });
  Scheduler& scheduler = clock.Steps();
  ClockRandom random;
  StderrReporter reporter;
  ScoreFile scores(files.scoreFile);
  System system({window, keys, sound, scheduler, random, reporter, scores});
  // A pad's Start is New game when no game runs and no dialog or menu is
  // open.
  SdlPads pads(keys,
               {[&clock] { clock.CatchUp(); },
                [&system, &window] {
                  if (system.GameRunning() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
                    return;
                  }
                  window.Mnew()->trigger();
                },
                [&system] { return system.GameRunning(); }});

  QObject::connect(window.Mnew(), &QAction::triggered, [&system] { system.NewGame(); });
  QObject::connect(window.Mend(), &QAction::triggered, &window, &QWidget::close);
  QObject::connect(window.Mver(), &QAction::triggered, [&scheduler] { OpenHeld(new Ver, scheduler); });
  QObject::connect(window.Mhand(), &QAction::triggered,
                   [&scheduler, language] { OpenHeld(new Hand(language), scheduler); });
  // Closing the window, by Exit or by its close button, ends a running game
  // at once; the program then ends with the event loop.
  QObject::connect(&app, &QGuiApplication::lastWindowClosed, [&system] { system.StopGame(); });

  // The window's first frame needs neither the voice (SDL and its forty
  // libraries, the clips) nor the gamepads (SDL again) nor the icon (ten sizes to decode) nor the font
  // check: they wait until the window shows.
  AfterFirstFrame(window, [&sound, &pads, &files, &language] {
    sound.Start(ClipFolder(files.soundFolder, language));
    pads.Start();
    QApplication::setWindowIcon(GameIcon());
    if (!HasGothicFace()) {
      std::cerr << "totepon: no Japanese gothic face (IPAGothic, from fonts-ipafont-gothic) is installed; "
                   "the texts show in another face\n";
    }
  });
  system.Main();
  return QApplication::exec();
}
