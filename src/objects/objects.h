// The game objects: the saucers, their shots and the player's cannon.
#pragma once

struct Vec3 {
    float x, y, z;
};

struct Rgb {
    float red, green, blue;
};

struct Ship;

// A shot: starts where its ship was, keeps the ship's heading and flies at a
// constant velocity derived from it.
struct Projectile {
    float heading;
    Rgb color;
    Vec3 position;
    Vec3 velocity;

    explicit Projectile(const Ship& firer);
    void draw() const;
};

// One saucer of the fleet. Owns at most one shot, through `projectile`.
struct Ship {
    bool active;
    Projectile* projectile;
    Vec3 position;
    float heading;
    Vec3 step;
    Rgb bodyDiffuse;
    Rgb bodySpecular;
    Rgb domeDiffuse;
    Rgb domeSpecular;

    Ship(float x, float y, float z);
    void draw() const;
    void aimAt(const Ship& target);
    void fire();
    void destroyProjectile();
};

// The player's cannon. Its draw and fire hide the saucer's; nothing is
// virtual, so it is always used under its own type.
struct PlayerShip : Ship {
    PlayerShip();
    void draw() const;
    void fire();
};
