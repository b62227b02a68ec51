/*
 * Turns blocks of float samples into a 16-bit PCM WAV through one libsndfile handle, held from a
 * successful Open until Close. The first failure stays in error_, which blocks later writes and
 * makes Close return false until the next Open clears it. The destructor closes too, but nobody
 * sees that result.
 */
#include "engine/audio/audio_wav_writer.hpp"

#include <sndfile.h>

namespace engine {

struct AudioWavWriter::File {
  SNDFILE* handle = nullptr;
};

AudioWavWriter::AudioWavWriter() = default;

AudioWavWriter::~AudioWavWriter() { Close(); }

bool AudioWavWriter::Open(const std::string& path, int channels, int sampleRate, std::string* error) {
  // Close goes first because it may set error_; left uncleared, that would make Write refuse the
  // new file.
  Close();
  error_.clear();
  frames_ = 0;
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = sampleRate;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* handle = sf_open(path.c_str(), SFM_WRITE, &info);
  if (handle == nullptr) {
    error_ = path + ": " + sf_strerror(nullptr);
    if (error) *error = error_;
    return false;
  }
  // Floats beyond full scale clip instead of wrapping round, and every write leaves a valid header.
  sf_command(handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  sf_command(handle, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
  file_ = std::make_unique<File>();
  file_->handle = handle;
  channels_ = channels;
  return true;
}

bool AudioWavWriter::Write(std::span<const float> interleaved) {
  if (!file_ || !error_.empty()) return false;
  // Whole frames only: 7 samples in stereo make 3 frames, and the odd sample is not written.
  const sf_count_t frames = static_cast<sf_count_t>(interleaved.size() / static_cast<std::size_t>(channels_));
  if (frames == 0) return true;
  const sf_count_t done = sf_writef_float(file_->handle, interleaved.data(), frames);
  frames_ += done;
  if (done != frames) {
    error_ = sf_strerror(file_->handle);
    return false;
  }
  return true;
}

bool AudioWavWriter::Close() {
  if (!file_) return error_.empty();
  const int status = sf_close(file_->handle);
  file_.reset();
  if (status != 0 && error_.empty()) error_ = sf_error_number(status);
  return error_.empty();
}

bool AudioWavWriter::IsOpen() const { return file_ != nullptr; }

}  // namespace engine
