#include "engine/core/math.hpp"

#include <cmath>
#include <ostream>

namespace engine {
namespace {

// Shorter than this, a vector's direction is rounding noise.
constexpr float kNormalizeLength = 1e-6f;
// Squared length below which a quaternion is read as the identity.
constexpr float kZeroQuaternionSqr = 1e-12f;
// A quaternion whose squared length is this close to 1 is used as it is: renormalising would only
// move its last bit and break exact round trips of stored rotations.
constexpr float kUnitTolerance = 1e-6f;
// Below this dot product between two unit rotations we slerp; above, they are too close for the sine.
constexpr float kSlerpLinearDot = 0.9995f;

constexpr double kRad2DegD = 57.295779513082320876798;

int SaturatingToInt(float f) {
  if (std::isnan(f)) return 0;
  if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (f < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

// Raw Hamilton product; callers pass unit quaternions.
constexpr Quaternion Mul(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

// The rotation whose columns are the unit axes x, y, z (an orthonormal, left-handed basis).
Quaternion FromBasis(const Vector3& x, const Vector3& y, const Vector3& z) {
  const float m00 = x.x, m10 = x.y, m20 = x.z;
  const float m01 = y.x, m11 = y.y, m21 = y.z;
  const float m02 = z.x, m12 = z.y, m22 = z.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Pick the largest of w, x, y, z to divide by, so the square root never comes near zero.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

// Degrees wrapped into [0, 360) in float: a tiny negative angle must not round up to 360.
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0) wrapped += 360.0;
  float f = static_cast<float>(wrapped);
  if (f >= 360.0f || f <= 0.0f) f = 0.0f;  // also turns -0 into 0
  return f;
}

}  // namespace

// ---- Mathf ----

bool Mathf::Approximately(float a, float b) {
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8);
}

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Tan(float radians) { return std::tan(radians); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float f) { return std::exp(f); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }

float Mathf::Round(float f) {
  // Not std::nearbyint: that follows the current rounding mode, which other code may change.
  const float floor = std::floor(f);
  const float fraction = f - floor;
  if (fraction < 0.5f) return floor;
  if (fraction > 0.5f) return floor + 1.0f;
  return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int Mathf::RoundToInt(float f) { return SaturatingToInt(Round(f)); }
int Mathf::FloorToInt(float f) { return SaturatingToInt(std::floor(f)); }
int Mathf::CeilToInt(float f) { return SaturatingToInt(std::ceil(f)); }

float Mathf::Repeat(float t, float length) {
  if (!(length > 0)) return 0.0f;
  const float r = t - std::floor(t / length) * length;
  // Rounding can land exactly on length (a tiny negative t): that is the start of the next cycle.
  if (r >= length || r < 0) return 0.0f;
  return r;
}

float Mathf::PingPong(float t, float length) {
  if (!(length > 0)) return 0.0f;
  const float r = Repeat(t, length * 2.0f);
  return length - Abs(r - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Critically damped spring solved with a cheap Taylor fit of exp(-omega * dt) (good well past
// dt = smoothTime), plus a snap onto the target when a step would cross it.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  if (!(deltaTime > 0)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float goal = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float reachable = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = reachable + (change + temp) * decay;
  if ((goal - current > 0.0f) == (output > goal)) {
    output = goal;
    velocity = 0.0f;
  }
  return output;
}

// ---- Vector2 ----

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
  const float m = Magnitude();
  return m > kNormalizeLength ? *this / m : Zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }

// ---- Vector3 ----

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const {
  const float m = Magnitude();
  return m > kNormalizeLength ? *this / m : Zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  const Vector3 delta = target - current;
  const float distance = delta.Magnitude();
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta * (maxDistance / distance);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  const float sqr = v.SqrMagnitude();
  if (sqr <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqr));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  const float sqr = onNormal.SqrMagnitude();
  if (sqr < kNormalizeLength * kNormalizeLength) return Zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  const float sqr = planeNormal.SqrMagnitude();
  if (sqr < kNormalizeLength * kNormalizeLength) return v;
  return v - planeNormal * (Dot(v, planeNormal) / sqr);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
  return direction - normal * (2.0f * Dot(direction, normal));
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  // atan2 of |cross| and dot keeps small angles accurate, where acos of the dot rounds them to 0;
  // zero vectors give atan2(0, 0) == 0.
  const double ax = from.x, ay = from.y, az = from.z;
  const double bx = to.x, by = to.y, bz = to.z;
  const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
  const double dot = ax * bx + ay * by + az * bz;
  return static_cast<float>(std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * kRad2DegD);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  const float angle = Angle(from, to);
  return angle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 goal = target;
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 reachable = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = reachable + (change + temp) * decay;
  if (Dot(goal - current, output - goal) > 0.0f) {
    output = goal;
    velocity = Zero();
  }
  return output;
}

// ---- Quaternion ----

Quaternion Quaternion::Normalized() const {
  const float sqr = Dot(*this, *this);
  if (!(sqr > kZeroQuaternionSqr) || !std::isfinite(sqr)) return Identity();
  if (std::fabs(sqr - 1.0f) <= kUnitTolerance) return *this;
  const float inv = 1.0f / std::sqrt(sqr);
  return {x * inv, y * inv, z * inv, w * inv};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) { return Mul(a.Normalized(), b.Normalized()); }

Vector3 operator*(const Quaternion& rotation, const Vector3& v) {
  const Quaternion q = rotation.Normalized();
  // v + 2w(u x v) + 2u x (u x v), the expanded q v q*.
  const Vector3 u(q.x, q.y, q.z);
  const Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  const Quaternion n = q.Normalized();
  return {-n.x, -n.y, -n.z, n.w};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // Angle of the relative turn from its vector part and w: accurate near 0 where acos is not.
  const Quaternion r = Mul(Inverse(a), b.Normalized());
  const double vx = r.x, vy = r.y, vz = r.z;
  const double half = std::atan2(std::sqrt(vx * vx + vy * vy + vz * vz), std::fabs(static_cast<double>(r.w)));
  return static_cast<float>(2.0 * half * kRad2DegD);
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
  const Vector3 n = axis.Normalized();
  if (n == Vector3::Zero()) return Identity();
  const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  const float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
  const Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
  const Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
  return Mul(Mul(qy, qx), qz);
}

Vector3 Quaternion::EulerAngles() const {
  // In double: the float quaternion is exact input, so the matrix is a rotation to ~1e-16 and the
  // angles stay accurate right up to the x = +-90 lock.
  const Quaternion n = Normalized();
  double qx = n.x, qy = n.y, qz = n.z, qw = n.w;
  const double len = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  qx /= len;
  qy /= len;
  qz /= len;
  qw /= len;
  // Rotation matrix entries (row, column) that R = Ry * Rx * Rz gives a closed form for.
  const double r00 = 1 - 2 * (qy * qy + qz * qz);
  const double r02 = 2 * (qx * qz + qw * qy);
  const double r10 = 2 * (qx * qy + qw * qz);
  const double r11 = 1 - 2 * (qx * qx + qz * qz);
  const double r12 = 2 * (qy * qz - qw * qx);
  const double r20 = 2 * (qx * qz - qw * qy);
  const double r22 = 1 - 2 * (qx * qx + qy * qy);
  // r12 = -sin(x); r10, r11 = cos(x) (sin z, cos z); r02, r22 = cos(x) (sin y, cos y).
  const double cosX = std::sqrt(r10 * r10 + r11 * r11);
  const double ex = std::atan2(-r12, cosX);
  double ey, ez;
  if (cosX > 1e-9) {
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  } else {
    // Locked: only y - z (or y + z) is defined; put it all in y. With z = 0, r00 = cos y, r20 = -sin y.
    ey = std::atan2(-r20, r00);
    ez = 0;
  }
  return {WrapDegrees(ex * kRad2DegD), WrapDegrees(ey * kRad2DegD), WrapDegrees(ez * kRad2DegD)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
  Quaternion q = Normalized();
  if (q.w < 0) q = Negated(q);  // the short way round, so the angle is at most 180
  const Vector3 v(q.x, q.y, q.z);
  const float s = v.Magnitude();
  if (s < kNormalizeLength) {
    angleDegrees = 0;
    axis = Vector3::Right();
    return;
  }
  angleDegrees = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
  axis = v / s;
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
  const float d = Vector3::Dot(a, b);
  if (d < -0.999999f) {
    // Opposite: any axis at right angles to a does; prefer one about Up so a flip of Forward is a yaw.
    Vector3 axis = Vector3::Cross(Vector3::Up(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Right(), a);
    return AngleAxis(180.0f, axis);
  }
  // Half-way quaternion: (a x b, 1 + a.b) normalised is the turn by the angle between them.
  const Vector3 c = Vector3::Cross(a, b);
  const Quaternion q(c.x, c.y, c.z, 1.0f + d);
  const float len = std::sqrt(Dot(q, q));
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = forward.Normalized();
  if (z == Vector3::Zero()) return Identity();
  // Cross(Up, Forward) == Right in this space. When up nearly lines up with forward that cross is
  // mostly rounding, so x is rebuilt from y and z to keep the basis square and forward exact.
  const Vector3 side = Vector3::Cross(up.Normalized(), z);
  if (side.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), z);
  const Vector3 y = Vector3::Cross(z, side).Normalized();
  const Vector3 x = Vector3::Cross(y, z);
  return FromBasis(x, y, z);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const Quaternion qa = a.Normalized();
  Quaternion qb = b.Normalized();
  float d = Dot(qa, qb);
  if (d < 0) {
    qb = Negated(qb);
    d = -d;
  }
  if (d > kSlerpLinearDot) return LerpUnclamped(qa, qb, t);
  const float theta = std::acos(Mathf::Min(d, 1.0f));
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Quaternion(qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb, qa.w * wa + qb.w * wb)
      .Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const Quaternion qa = a.Normalized();
  Quaternion qb = b.Normalized();
  if (Dot(qa, qb) < 0) qb = Negated(qb);
  const Quaternion q(qa.x + (qb.x - qa.x) * t, qa.y + (qb.y - qa.y) * t, qa.z + (qb.z - qa.z) * t,
                     qa.w + (qb.w - qa.w) * t);
  return q.Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to.Normalized();
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

// ---- Color ----

Color Color::HSVToRGB(float h, float s, float v) {
  h = Mathf::Repeat(h, 1.0f) * 6.0f;
  s = Mathf::Clamp01(s);
  const float sector = std::floor(h);
  const float f = h - sector;
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (static_cast<int>(sector)) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
  const float max = Mathf::Max(color.r, Mathf::Max(color.g, color.b));
  const float min = Mathf::Min(color.r, Mathf::Min(color.g, color.b));
  const float delta = max - min;
  v = max;
  s = max > 0 ? delta / max : 0.0f;
  if (delta <= 0) {
    h = 0;
    return;
  }
  float sixths;
  if (max == color.r) {
    sixths = (color.g - color.b) / delta;
  } else if (max == color.g) {
    sixths = 2.0f + (color.b - color.r) / delta;
  } else {
    sixths = 4.0f + (color.r - color.g) / delta;
  }
  h = Mathf::Repeat(sixths / 6.0f, 1.0f);
}

Color32 Color32::FromColor(const Color& c) {
  auto channel = [](float f) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// ---- Gradient ----

namespace {
Color ValueOf(const GradientColorKey& key) { return key.color; }
float ValueOf(const GradientAlphaKey& key) { return key.alpha; }
Color Blend(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
float Blend(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }

// The keys' value at t: held before the first key and after the last, linear in between.
// Works on unsorted lists, so a gradient filled by hand needs no sort step. Between keys sharing a
// time the later one in the list wins, which makes a step.
template <typename Key, typename Value>
Value Sample(const std::vector<Key>& keys, float t, Value none) {
  const Key* before = nullptr;  // latest time at or before t
  const Key* after = nullptr;   // earliest time after t
  for (const Key& key : keys) {
    if (key.time <= t) {
      if (before == nullptr || key.time >= before->time) before = &key;
    } else if (after == nullptr || key.time < after->time) {
      after = &key;
    }
  }
  if (before != nullptr && after != nullptr) {
    return Blend(ValueOf(*before), ValueOf(*after), (t - before->time) / (after->time - before->time));
  }
  if (before != nullptr) return ValueOf(*before);
  if (after != nullptr) return ValueOf(*after);
  return none;
}
}  // namespace

Color Gradient::Evaluate(float t) const {
  t = Mathf::Clamp01(t);
  const Color rgb = Sample(colorKeys, t, Color::White());
  return {rgb.r, rgb.g, rgb.b, Sample(alphaKeys, t, 1.0f)};
}

Gradient Gradient::FromKeys(const std::vector<GradientColorKey>& keys) {
  Gradient g;
  g.colorKeys.reserve(keys.size());
  g.alphaKeys.reserve(keys.size());
  for (const GradientColorKey& key : keys) {
    g.colorKeys.push_back({Color(key.color.r, key.color.g, key.color.b, 1), key.time});
    g.alphaKeys.push_back({key.color.a, key.time});
  }
  return g;
}

// ---- Output ----

std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << '(' << v.x << ", " << v.y << ')'; }
std::ostream& operator<<(std::ostream& os, const Vector3& v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
std::ostream& operator<<(std::ostream& os, const Vector4& v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}
std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
  return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}
std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace engine
