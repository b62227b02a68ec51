#include "engine/render/texture.hpp"

#include "engine/log/log.hpp"

namespace engine {
namespace {

Color Read(const std::vector<Color>& pixels, int width, int height, int x, int y) {
  if (pixels.empty() || width <= 0 || height <= 0) return Color::Clear();
  const int cx = x < 0 ? 0 : (x >= width ? width - 1 : x);
  const int cy = y < 0 ? 0 : (y >= height ? height - 1 : y);
  const std::size_t i = static_cast<std::size_t>(cy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(cx);
  return i < pixels.size() ? pixels[i] : Color::Clear();
}

}  // namespace

std::size_t Texture::Area() const {
  if (width <= 0 || height <= 0) return 0;
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// The size fields are public, so a texture resized after its first write is brought to the new
// area here (new pixels clear) rather than read past its end.
void Texture::EnsurePixels() {
  if (pixels_.size() != Area()) pixels_.resize(Area(), Color::Clear());
}

void Texture::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  EnsurePixels();
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = color;
}

Color Texture::GetPixel(int x, int y) const { return Read(pixels_, width, height, x, y); }

bool Texture::SetPixels(const std::vector<Color>& colors) {
  if (Area() == 0 || colors.size() != Area()) {
    Log::Warning("Texture \"" + name + "\": " + std::to_string(colors.size()) + " pixels given for " +
                 std::to_string(width) + " x " + std::to_string(height) + ", refused");
    return false;
  }
  pixels_ = colors;
  return true;
}

void Texture::Apply() {
  EnsurePixels();
  uploaded_ = pixels_;
  ++applyCount_;
}

Color Texture::UploadedPixel(int x, int y) const { return Read(uploaded_, width, height, x, y); }

}  // namespace engine
