#pragma once
// An image a material or a widget shows. Textures are kept by a registry or a scene-level holder
// (World::CreateAsset); everything else refers to them through Ref<Texture>.
//
// Textures loaded with the content carry only their size. Textures the game draws at run time
// (gradients, colour boxes) also carry pixels, in two copies as on a real device: the written
// pixels, which SetPixel and SetPixels change and GetPixel reads, and the uploaded pixels, which
// is what a renderer would draw and which only Apply brings up to date. Pixels are row by row
// from the bottom row: pixel (x, y) is entry y * width + x.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

class Texture final : public Object {
 public:
  Texture() = default;
  Texture(std::string textureName, int textureWidth, int textureHeight) : width(textureWidth), height(textureHeight) {
    name = std::move(textureName);
  }

  int width = 0;   // pixels
  int height = 0;  // pixels

  // Pixels exist once the game writes one; until then every pixel reads clear (0, 0, 0, 0).
  bool HasPixels() const { return !pixels_.empty(); }
  // A pixel outside the texture is ignored; a texture with no area has nothing to write.
  void SetPixel(int x, int y, const Color& color);
  // Coordinates outside the texture read the nearest edge pixel (clamped), never past the end.
  Color GetPixel(int x, int y) const;
  // Exactly width * height colours, else refused with a warning and nothing changes.
  bool SetPixels(const std::vector<Color>& colors);
  // The written pixels; empty before the first write.
  const std::vector<Color>& GetPixels() const { return pixels_; }

  // Uploads the written pixels: what the renderer draws from now on.
  void Apply();
  const std::vector<Color>& UploadedPixels() const { return uploaded_; }
  Color UploadedPixel(int x, int y) const;
  int ApplyCount() const { return applyCount_; }

 private:
  std::size_t Area() const;
  void EnsurePixels();

  std::vector<Color> pixels_;
  std::vector<Color> uploaded_;
  int applyCount_ = 0;
};

}  // namespace engine
