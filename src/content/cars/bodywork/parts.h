#pragma once

#include "content/cars/bodywork/body_in_white.h"

// The variants of the five part groups, each fitted to whatever body it is given.
namespace sidestreet::content::bodywork {

Piece FrontBumper(const BodyInWhite& body, FrontKit kit);
Piece RearBumper(const BodyInWhite& body, RearKit kit);
/// The mouth of the pipe that the flame leaves by.
Vec3 TailpipeMouth(const BodyInWhite& body, RearKit kit);
Piece Hood(const BodyInWhite& body, HoodKit kit);
Piece Spoiler(const BodyInWhite& body, SpoilerKit kit);
Piece Fenders(const BodyInWhite& body, FenderKit kit);

/// Adds what a design's extras call for to the piece that no part replaces.
void AddExtras(Piece& piece, const BodyInWhite& body);
/// Adds the seats and controls, and for an open car the cockpit that holds them.
void AddInterior(Piece& piece, const BodyInWhite& body);
/// The right door mirror.
Shell DoorMirror(const BodyInWhite& body);

} // namespace sidestreet::content::bodywork
