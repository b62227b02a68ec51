#pragma once
// Writes interleaved float samples to a 16-bit PCM WAV file (through libsndfile), block by block:
// the header is kept up to date as it goes, so what was written is readable even mid-run.

#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioWavWriter {
 public:
  AudioWavWriter();
  ~AudioWavWriter();
  AudioWavWriter(const AudioWavWriter&) = delete;
  AudioWavWriter& operator=(const AudioWavWriter&) = delete;

  // False with the reason when the file cannot be made.
  bool Open(const std::string& path, int channels, int sampleRate, std::string* error = nullptr);
  // Samples beyond -1..1 are clipped. False once a write failed (the reason in Error()).
  bool Write(std::span<const float> interleaved);
  // Closes the file; false when it or an earlier write failed.
  bool Close();
  bool IsOpen() const;
  long long FramesWritten() const { return frames_; }
  const std::string& Error() const { return error_; }

 private:
  struct File;
  std::unique_ptr<File> file_;
  int channels_ = 1;
  long long frames_ = 0;
  std::string error_;
};

}  // namespace engine
