#ifndef VJVIDEOPLAYER_H
#define VJVIDEOPLAYER_H

#include "vjwidget.h"

#include <QPointer>
#include <QStringList>
#include <QStyle>

#ifdef VY_HAVE_PHONON
#include <phonon/MediaObject>
#include <phonon/VideoPlayer>

class QLabel;
class QPushButton;
class QTimeEdit;
class VyFloatSlider;
class VyIntSlider;

// A video player with its own transport controls: the player, a seek slider
// in whole seconds, rewind and play/pause buttons, the current and end times,
// a buffering label and a volume slider. Dragging the seek slider only
// previews the time; the player moves when the drag ends, and a cancelled
// drag returns to where the drag began. Media errors are shown in a warning
// box (logged instead while the host shows no prompts).
class VyVideoPlayerWgt : public QWidget
{
    Q_OBJECT
public:
    explicit VyVideoPlayerWgt(QWidget* parent);
    ~VyVideoPlayerWgt() override;

    // The player, or null once it is gone (or this widget is being destroyed).
    Phonon::VideoPlayer* player() const { return m_player.data(); }

private slots:
    void playPause();
    void rewind();
    void stateChanged(Phonon::State newstate, Phonon::State oldstate);
    void updateTime(qint64 ms);
    void updateEndTime(qint64 ms);
    void endTimeEdit();
    void startSeekSlider();
    void endSeekSlider();
    void cancelSeekSlider();
    void seekSliderChanged(int secs);
    void volumeSliderChanged(float level);
    void bufferStatus(int percent);

private:
    void buildControls();
    void connectControls();
    QPushButton* makeButton(const char* name, QStyle::StandardPixmap icon);
    QTimeEdit* makeTimeEdit(const char* name);
    void setPlayIcon(QStyle::StandardPixmap icon);
    void setButtonsEnabled(bool enabled);
    bool hasSource() const;
    void showError();
    // The file or address of the player's source, for messages.
    QString sourceName() const;

    QPointer<Phonon::VideoPlayer> m_player;
    bool m_showingError = false;
    VyIntSlider* m_seekSlider = nullptr;
    VyFloatSlider* m_volumeSlider = nullptr;
    QPushButton* m_rewindBtn = nullptr;
    QPushButton* m_playPauseBtn = nullptr;
    QTimeEdit* m_playTimeEdit = nullptr;
    QTimeEdit* m_endTimeEdit = nullptr;
    QLabel* m_progressLbl = nullptr;
    int m_position = 0;         // seconds: last tick, or where a seek-slider drag began
    bool m_seeking = false;     // a seek-slider drag is in progress
    bool m_playedSinceLoad = false;
};
#endif

// Script wrapper of a video player. Its wrapped widget is an empty container
// under the script parent's widget; the player itself is a separate child of
// that same parent widget (so laying out the wrapper moves the container
// only). The player's, media object's and audio output's signals reach
// scripts unchanged, with the Phonon enumerations as numbers. Without Phonon
// support in the build the class has the same interface and reports no
// media. Once the player is gone every member does nothing and returns the
// type's default (state() answers StoppedState).
class VyVideoPlayer : public VyWidget
{
    Q_OBJECT
public:
    enum ErrorType { NoError = 0, NormalError = 1, FatalError = 2 };
    Q_ENUM(ErrorType)
    enum State {
        LoadingState = 0,
        StoppedState = 1,
        PlayingState = 2,
        BufferingState = 3,
        PausedState = 4,
        ErrorState = 5
    };
    Q_ENUM(State)
    enum AspectRatio { AspectRatioAuto = 0, AspectRatioWidget = 1, AspectRatio4_3 = 2, AspectRatio16_9 = 3 };
    Q_ENUM(AspectRatio)
    enum ScaleMode { FitInView = 0, ScaleAndCrop = 1 };
    Q_ENUM(ScaleMode)

    explicit VyVideoPlayer(VyWidget* parent);
    ~VyVideoPlayer() override;

public slots:
    // A URL with a scheme is used as it is; anything else is a local path.
    void load(const QString& url);
    void play(const QString& url);
    void play();
    void pause();
    void stop();
    void seek(qint64 ms);
    void setVolume(float volume);
    qint64 currentTime() const;
    qint64 totalTime() const;
    float volume() const;
    bool isPlaying() const;
    bool isPaused() const;

    QString errorString() const;
    int errorType() const;
    bool hasVideo() const;
    bool isSeekable() const;
    QStringList metaData(const QString& key) const;
    qint32 prefinishMark() const;
    void setPrefinishMark(qint32 msecToEnd);
    qint64 remainingTime() const;
    int state() const;
    qint32 tickInterval() const;
    void setTickInterval(qint32 newTickInterval);
    qint32 transitionTime() const;
    void setTransitionTime(qint32 msec);

    // Ints, not enumerations: a script may pass any number, and only the
    // values the video widget knows are taken.
    int aspectRatio() const;
    void setAspectRatio(int ratio);
    qreal brightness() const;
    qreal contrast() const;
    qreal hue() const;
    qreal saturation() const;
    void setBrightness(qreal value);
    void setContrast(qreal value);
    void setHue(qreal value);
    void setSaturation(qreal value);
    int scaleMode() const;
    void setScaleMode(int mode);
    void enterFullScreen();
    void exitFullScreen();
    void setFullScreen(bool fullscreen);

    bool isMuted() const;
    void setMuted(bool mute);

signals:
    void finished();
    void aboutToFinish();
    void bufferStatus(int percentFilled);
    void hasVideoChanged(bool hasVideo);
    void metaDataChanged();
    void prefinishMarkReached(qint32 msecToEnd);
    void seekableChanged(bool isSeekable);
    void stateChanged(int newstate, int oldstate);
    void tick(qint64 time);
    void totalTimeChanged(qint64 newTotalTime);
    void mutedChanged(bool muted);
    void volumeChanged(qreal newVolume);

private:
    void forwardSignals();

    class Private;
    Private* d;
};

#endif
