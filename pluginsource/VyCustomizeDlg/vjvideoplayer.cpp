#include "vjvideoplayer.h"

#ifdef VY_HAVE_PHONON
#include "vyapp.h"
#include "vyslider.h"
#include "vystyleinterface.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QUrl>

#include <phonon/AudioOutput>
#include <phonon/MediaSource>
#include <phonon/VideoWidget>

#include <algorithm>

namespace {

// A media time as a clock time. The hours wrap at a day: a QTime holds no
// more, and a larger hour would make an invalid time that the edits ignore.
QTime timeOf(qint64 ms)
{
    return QTime(int((ms / 3600000) % 24), int((ms / 60000) % 60), int((ms / 1000) % 60), int(ms % 1000));
}

// Whole seconds since midnight. Counted from QTime(0, 0): in Qt 5 a null
// QTime is invalid and secsTo from it is always 0.
int secondsOf(const QTime& time)
{
    return QTime(0, 0).secsTo(time);
}

// A script's media address: a URL with a scheme as it is, anything else
// (a plain path) as a local file, which the backends only open as a file URL.
// A one-letter scheme is a drive letter.
Phonon::MediaSource sourceOf(const QString& url)
{
    const QUrl asUrl(url);
    if (asUrl.scheme().size() > 1)
        return Phonon::MediaSource(asUrl);
    return Phonon::MediaSource(QUrl::fromLocalFile(url));
}

} // namespace

VyVideoPlayerWgt::VyVideoPlayerWgt(QWidget* parent)
    : QWidget(parent), m_player(new Phonon::VideoPlayer(Phonon::VideoCategory, this))
{
    setObjectName(QStringLiteral("VideoPlayerWgt"));
    m_player->setObjectName(QStringLiteral("PhononVideoPlayer"));
    m_player->videoWidget()->setObjectName(QStringLiteral("PhononVideoWidget"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_player);
    m_player->mediaObject()->setTickInterval(1000);
    buildControls();
    connectControls();
}

// The player goes first, while this widget is still whole: nothing it
// signals on its way out reaches the slots here, and the script wrapper
// already sees no player.
VyVideoPlayerWgt::~VyVideoPlayerWgt()
{
    Phonon::VideoPlayer* player = m_player.data();
    m_player = nullptr;
    if (player) {
        disconnect(player->mediaObject(), nullptr, this, nullptr);
        // Stopping first ends the backend's decoding and output threads;
        // deleting a playing player lets them call into freed frames.
        player->stop();
        delete player;
    }
}

QPushButton* VyVideoPlayerWgt::makeButton(const char* name, QStyle::StandardPixmap icon)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(style()->standardIcon(icon, nullptr, button));
    button->setFixedHeight(style()->pixelMetric(QStyle::PixelMetric(VyStyleInterface::PM_ControlHeight)));
    button->setEnabled(false);
    return button;
}

QTimeEdit* VyVideoPlayerWgt::makeTimeEdit(const char* name)
{
    auto* edit = new QTimeEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedHeight(style()->pixelMetric(QStyle::PixelMetric(VyStyleInterface::PM_ControlHeight)));
    edit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    return edit;
}

void VyVideoPlayerWgt::buildControls()
{
    auto* column = static_cast<QVBoxLayout*>(layout());

    m_seekSlider = new VyIntSlider(nullptr, QString());
    m_seekSlider->setObjectName(QStringLiteral("VideoPlayerSeekSlider"));
    m_seekSlider->setTextVisible(false);
    m_seekSlider->setClamped(true);
    m_seekSlider->setMin(0);
    m_seekSlider->setMax(1);
    m_seekSlider->setSensitivity(1);
    column->addWidget(m_seekSlider);

    auto* row = new QHBoxLayout;
    row->setSpacing(-1);
    column->addLayout(row);

    m_rewindBtn = makeButton("VideoPlayerRewindBtn", QStyle::SP_MediaSkipBackward);
    m_playPauseBtn = makeButton("VideoPlayerPlayPauseBtn", QStyle::SP_MediaPlay);
    m_playTimeEdit = makeTimeEdit("VideoPlayerPlayTimeEdit");
    m_endTimeEdit = makeTimeEdit("VideoPlayerStopTimeEdit");
    m_endTimeEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_endTimeEdit->setEnabled(false);
    m_progressLbl = new QLabel(this);
    m_progressLbl->setObjectName(QStringLiteral("VideoPlayerProgressLbl"));

    m_volumeSlider = new VyFloatSlider(nullptr, QString());
    m_volumeSlider->setObjectName(QStringLiteral("VideoPlayerVolumeSlider"));
    m_volumeSlider->setFixedWidth(200);
    m_volumeSlider->setDisplayAsPercent(true);
    m_volumeSlider->setTextEditable(true);
    m_volumeSlider->setClamped(true);
    m_volumeSlider->setMin(0.0f);
    m_volumeSlider->setMax(1.0f);
    m_volumeSlider->setSensitivity(0.1f);
    m_volumeSlider->setValue(float(m_player->audioOutput()->volume()));

    row->addWidget(m_rewindBtn);
    row->addWidget(m_playPauseBtn);
    row->addWidget(m_playTimeEdit);
    row->addWidget(m_endTimeEdit);
    row->addWidget(m_progressLbl);
    row->addStretch(0);
    row->addWidget(m_volumeSlider);
}

void VyVideoPlayerWgt::connectControls()
{
    Phonon::MediaObject* media = m_player->mediaObject();
    connect(m_rewindBtn, &QPushButton::clicked, this, &VyVideoPlayerWgt::rewind);
    connect(m_playPauseBtn, &QPushButton::clicked, this, &VyVideoPlayerWgt::playPause);
    connect(media, &Phonon::MediaObject::totalTimeChanged, this, &VyVideoPlayerWgt::updateEndTime);
    connect(media, &Phonon::MediaObject::tick, this, &VyVideoPlayerWgt::updateTime);
    connect(media, &Phonon::MediaObject::stateChanged, this, &VyVideoPlayerWgt::stateChanged);
    connect(media, &Phonon::MediaObject::bufferStatus, this, &VyVideoPlayerWgt::bufferStatus);
    connect(m_playTimeEdit, &QTimeEdit::editingFinished, this, &VyVideoPlayerWgt::endTimeEdit);
    connect(m_seekSlider, &VySlider::editStart, this, &VyVideoPlayerWgt::startSeekSlider);
    connect(m_seekSlider, &VySlider::editCancelled, this, &VyVideoPlayerWgt::cancelSeekSlider);
    connect(m_seekSlider, &VySlider::editEnd, this, &VyVideoPlayerWgt::endSeekSlider);
    connect(m_seekSlider, &VyIntSlider::valueChanged, this, &VyVideoPlayerWgt::seekSliderChanged);
    connect(m_volumeSlider, &VyFloatSlider::valueChanged, this, &VyVideoPlayerWgt::volumeSliderChanged);
}

void VyVideoPlayerWgt::playPause()
{
    if (!m_player)
        return;
    if (m_player->isPlaying()) {
        m_player->pause();
        return;
    }
    // At the end, play starts over.
    if (m_player->totalTime() == m_player->currentTime())
        m_player->seek(0);
    m_player->play();
}

void VyVideoPlayerWgt::rewind()
{
    if (m_player)
        m_player->seek(0);
}

void VyVideoPlayerWgt::setPlayIcon(QStyle::StandardPixmap icon)
{
    m_playPauseBtn->setIcon(style()->standardIcon(icon, nullptr, m_playPauseBtn));
}

// Phonon for Qt 5 gives a media object without a source the type Empty,
// which counts as no source just like Invalid.
bool VyVideoPlayerWgt::hasSource() const
{
    const Phonon::MediaSource::Type type = m_player->mediaObject()->currentSource().type();
    return type != Phonon::MediaSource::Invalid && type != Phonon::MediaSource::Empty;
}

void VyVideoPlayerWgt::setButtonsEnabled(bool enabled)
{
    m_playPauseBtn->setEnabled(enabled);
    m_rewindBtn->setEnabled(enabled);
}

void VyVideoPlayerWgt::stateChanged(Phonon::State newstate, Phonon::State)
{
    if (!m_player)
        return;
    switch (newstate) {
    case Phonon::LoadingState:
        m_playedSinceLoad = false;
        m_rewindBtn->setEnabled(false);
        break;
    case Phonon::StoppedState:
    case Phonon::PausedState:
        setPlayIcon(QStyle::SP_MediaPlay);
        setButtonsEnabled(hasSource());
        break;
    case Phonon::PlayingState:
        m_playedSinceLoad = true;
        m_playPauseBtn->setEnabled(true);
        setPlayIcon(QStyle::SP_MediaPause);
        m_rewindBtn->setEnabled(true);
        break;
    case Phonon::BufferingState:
        m_rewindBtn->setEnabled(true);
        break;
    case Phonon::ErrorState:
        showError();
        break;
    }
}

QString VyVideoPlayerWgt::sourceName() const
{
    const Phonon::MediaSource source = m_player->mediaObject()->currentSource();
    return source.url().isValid() ? source.url().toDisplayString(QUrl::PreferLocalFile) : source.fileName();
}

// A normal error pauses the media only when it had played since it began
// loading: pausing media that failed to load makes the backend load it
// again, which fails again, and so on without end.
//
// The box runs a modal loop in which anything may happen to this widget:
// the box is watched rather than owned, and nothing here is touched after
// the loop once this widget is gone.
void VyVideoPlayerWgt::showError()
{
    // Each failed play() of a script ends here, while the box of the one
    // before may still be open: one box at a time, not a pile of them.
    if (m_showingError)
        return;
    const QString title = QStringLiteral("Phonon Video Player");
    QString text = m_player->mediaObject()->errorString();
    // Some backends give no text, for a missing file among others.
    if (text.isEmpty())
        text = QStringLiteral("The media \"%1\" cannot be played.").arg(sourceName());
    const bool fatal = m_player->mediaObject()->errorType() == Phonon::FatalError;
    QPointer<VyVideoPlayerWgt> self(this);
    m_showingError = true;
    VyApp::warnUser(this, title, text, QMessageBox::tr("Close"));
    if (!self || !m_player)
        return;
    m_showingError = false;
    if (fatal)
        setButtonsEnabled(false);
    else if (m_playedSinceLoad)
        m_player->pause();
}

void VyVideoPlayerWgt::updateTime(qint64 ms)
{
    if (!m_player)
        return;
    // The maximum first: the edit clamps a time beyond its current maximum.
    m_playTimeEdit->setMaximumTime(timeOf(std::max(m_player->totalTime(), ms)));
    m_playTimeEdit->setTime(timeOf(ms));
    m_position = secondsOf(m_playTimeEdit->time());
    m_seekSlider->setValue(m_position);
}

void VyVideoPlayerWgt::updateEndTime(qint64 ms)
{
    m_endTimeEdit->setTime(timeOf(ms));
    m_seekSlider->setMax(secondsOf(m_endTimeEdit->time()));
}

void VyVideoPlayerWgt::endTimeEdit()
{
    if (m_player)
        m_player->seek(QTime(0, 0).msecsTo(m_playTimeEdit->time()));
}

void VyVideoPlayerWgt::startSeekSlider()
{
    m_seeking = true;
    m_position = m_seekSlider->getValue();
}

void VyVideoPlayerWgt::seekSliderChanged(int secs)
{
    if (m_seeking && secs != 0)
        m_playTimeEdit->setTime(timeOf(qint64(secs) * 1000));
}

void VyVideoPlayerWgt::endSeekSlider()
{
    m_seeking = false;
    if (m_player)
        m_player->seek(qint64(m_seekSlider->getValue()) * 1000);
}

void VyVideoPlayerWgt::cancelSeekSlider()
{
    m_seeking = false;
    if (m_player)
        m_player->seek(qint64(m_position) * 1000);
}

// A level of exactly 0 leaves the volume as it is.
void VyVideoPlayerWgt::volumeSliderChanged(float level)
{
    if (m_player && level != 0.0f)
        m_player->audioOutput()->setVolume(level);
}

void VyVideoPlayerWgt::bufferStatus(int percent)
{
    if (percent == 0 || percent == 100)
        m_progressLbl->clear();
    else
        m_progressLbl->setText(QStringLiteral("(%1%)").arg(percent));
}
#endif

// ---------------------------------------------------------------------------

class VyVideoPlayer::Private
{
public:
#ifdef VY_HAVE_PHONON
    QPointer<VyVideoPlayerWgt> wgt;

    // The player and its parts, or null once the player is gone.
    Phonon::VideoPlayer* player() const { return wgt ? wgt->player() : nullptr; }
    Phonon::MediaObject* media() const { return player() ? player()->mediaObject() : nullptr; }
    Phonon::VideoWidget* video() const { return player() ? player()->videoWidget() : nullptr; }
    Phonon::AudioOutput* audio() const { return player() ? player()->audioOutput() : nullptr; }
#endif
};

VyVideoPlayer::VyVideoPlayer(VyWidget* parent)
    : VyWidget(new QWidget(VyWidget::widgetOf(parent))), d(new Private)
{
#ifdef VY_HAVE_PHONON
    // The player is the container's sibling under the script parent's
    // widget; without a parent widget it goes inside the container, so it
    // never stands alone as a window.
    QWidget* parentWidget = VyWidget::widgetOf(parent);
    d->wgt = new VyVideoPlayerWgt(parentWidget ? parentWidget : widget());
    forwardSignals();
#endif
    widget()->setObjectName(QStringLiteral("VideoPlayerContainerWgt"));
}

VyVideoPlayer::~VyVideoPlayer()
{
    delete d;
}

#ifdef VY_HAVE_PHONON
void VyVideoPlayer::forwardSignals()
{
    Phonon::MediaObject* media = d->media();
    connect(d->player(), &Phonon::VideoPlayer::finished, this, &VyVideoPlayer::finished);
    connect(media, &Phonon::MediaObject::aboutToFinish, this, &VyVideoPlayer::aboutToFinish);
    connect(media, &Phonon::MediaObject::bufferStatus, this, &VyVideoPlayer::bufferStatus);
    connect(media, &Phonon::MediaObject::hasVideoChanged, this, &VyVideoPlayer::hasVideoChanged);
    connect(media, &Phonon::MediaObject::metaDataChanged, this, &VyVideoPlayer::metaDataChanged);
    connect(media, &Phonon::MediaObject::prefinishMarkReached, this, &VyVideoPlayer::prefinishMarkReached);
    connect(media, &Phonon::MediaObject::seekableChanged, this, &VyVideoPlayer::seekableChanged);
    connect(media, &Phonon::MediaObject::stateChanged, this,
            [this](Phonon::State newstate, Phonon::State oldstate) { emit stateChanged(newstate, oldstate); });
    connect(media, &Phonon::MediaObject::tick, this, &VyVideoPlayer::tick);
    connect(media, &Phonon::MediaObject::totalTimeChanged, this, &VyVideoPlayer::totalTimeChanged);
    connect(d->audio(), &Phonon::AudioOutput::mutedChanged, this, &VyVideoPlayer::mutedChanged);
    connect(d->audio(), &Phonon::AudioOutput::volumeChanged, this, &VyVideoPlayer::volumeChanged);
}

// One call on a part of the player, or the fallback once the player is gone.
#define VY_ON_PART(part, fallback) \
    auto* const x = d->part(); \
    if (!x) \
        return fallback

void VyVideoPlayer::load(const QString& url) { VY_ON_PART(player, ); x->load(sourceOf(url)); }
void VyVideoPlayer::play(const QString& url) { VY_ON_PART(player, ); x->play(sourceOf(url)); }
QStringList VyVideoPlayer::metaData(const QString& key) const { VY_ON_PART(media, QStringList()); return x->metaData(key); }

void VyVideoPlayer::setAspectRatio(int ratio)
{
    VY_ON_PART(video, );
    if (ratio >= AspectRatioAuto && ratio <= AspectRatio16_9)
        x->setAspectRatio(Phonon::VideoWidget::AspectRatio(ratio));
}

void VyVideoPlayer::setScaleMode(int mode)
{
    VY_ON_PART(video, );
    if (mode == FitInView || mode == ScaleAndCrop)
        x->setScaleMode(Phonon::VideoWidget::ScaleMode(mode));
}

#define VY_GETTER(Ret, name, part, fallback) \
    Ret VyVideoPlayer::name() const { VY_ON_PART(part, fallback); return Ret(x->name()); }
#define VY_SETTER(Arg, name, part) \
    void VyVideoPlayer::name(Arg value) { VY_ON_PART(part, ); x->name(value); }
#define VY_ACTION(name, part) \
    void VyVideoPlayer::name() { VY_ON_PART(part, ); x->name(); }
#else
// Without Phonon: no player, no media.
void VyVideoPlayer::forwardSignals() {}
void VyVideoPlayer::load(const QString&) {}
void VyVideoPlayer::play(const QString&) {}
QStringList VyVideoPlayer::metaData(const QString&) const { return QStringList(); }
void VyVideoPlayer::setAspectRatio(int) {}
void VyVideoPlayer::setScaleMode(int) {}

#define VY_GETTER(Ret, name, part, fallback) \
    Ret VyVideoPlayer::name() const { return fallback; }
#define VY_SETTER(Arg, name, part) \
    void VyVideoPlayer::name(Arg) {}
#define VY_ACTION(name, part) \
    void VyVideoPlayer::name() {}
#endif

// Every other member is one call of the same name on the player or one of
// its parts.
VY_ACTION(play, player)
VY_ACTION(pause, player)
VY_ACTION(stop, player)
VY_SETTER(qint64, seek, player)
VY_SETTER(float, setVolume, player)
VY_GETTER(qint64, currentTime, player, 0)
VY_GETTER(qint64, totalTime, player, 0)
VY_GETTER(float, volume, player, 0.0f)
VY_GETTER(bool, isPlaying, player, false)
VY_GETTER(bool, isPaused, player, false)

VY_GETTER(QString, errorString, media, QString())
VY_GETTER(int, errorType, media, NoError)
VY_GETTER(bool, hasVideo, media, false)
VY_GETTER(bool, isSeekable, media, false)
VY_GETTER(qint32, prefinishMark, media, 0)
VY_SETTER(qint32, setPrefinishMark, media)
VY_GETTER(qint64, remainingTime, media, 0)
VY_GETTER(int, state, media, StoppedState)
VY_GETTER(qint32, tickInterval, media, 0)
VY_SETTER(qint32, setTickInterval, media)
VY_GETTER(qint32, transitionTime, media, 0)
VY_SETTER(qint32, setTransitionTime, media)

VY_GETTER(int, aspectRatio, video, AspectRatioAuto)
VY_GETTER(qreal, brightness, video, 0.0)
VY_GETTER(qreal, contrast, video, 0.0)
VY_GETTER(qreal, hue, video, 0.0)
VY_GETTER(qreal, saturation, video, 0.0)
VY_SETTER(qreal, setBrightness, video)
VY_SETTER(qreal, setContrast, video)
VY_SETTER(qreal, setHue, video)
VY_SETTER(qreal, setSaturation, video)
VY_GETTER(int, scaleMode, video, FitInView)
VY_ACTION(enterFullScreen, video)
VY_ACTION(exitFullScreen, video)
VY_SETTER(bool, setFullScreen, video)

VY_GETTER(bool, isMuted, audio, false)
VY_SETTER(bool, setMuted, audio)
