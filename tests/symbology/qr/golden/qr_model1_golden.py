#!/usr/bin/env python3
"""Works out QR code model 1 symbols from the symbology's rules, separately from the C++ encoder,
and writes them as golden files: version 1 and version 14 at every error-correction level.

Each file holds the encoded text on its first line, then one line per module row ("#" dark,
"." light). Run from this folder: python3 qr_model1_golden.py
"""

# Field GF(256) with x^8+x^4+x^3+x^2+1.
EXP = [0] * 512
LOG = [0] * 256
_x = 1
for _i in range(255):
    EXP[_i] = _x
    LOG[_x] = _i
    _x <<= 1
    if _x & 0x100:
        _x ^= 0x11D
for _i in range(255, 512):
    EXP[_i] = EXP[_i - 255]


def gf_mul(a, b):
    return 0 if a == 0 or b == 0 else EXP[LOG[a] + LOG[b]]


def rs_remainder(data, n):
    gen = [1]
    for i in range(n):
        nxt = [0] * (len(gen) + 1)
        for j, c in enumerate(gen):
            nxt[j] ^= c
            nxt[j + 1] ^= gf_mul(c, EXP[i])
        gen = nxt
    work = list(data) + [0] * n
    for i in range(len(data)):
        c = work[i]
        if c:
            for j in range(1, len(gen)):
                work[i + j] ^= gf_mul(gen[j], c)
    return work[len(data):]


# (correction codewords per block, blocks, data codewords per block) for L, M, Q, H.
BLOCKS = {
    1: [(7, 1, 19), (10, 1, 16), (13, 1, 13), (17, 1, 9)],
    14: [(40, 3, 163), (60, 4, 92), (60, 5, 62), (66, 6, 35)],
}
ALNUM = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:"


def segment_bits(text, version):
    """One segment: numeric when all digits, else alphanumeric."""
    wide = version >= 10
    if text.isdigit():
        bits = "0001" + format(len(text), "012b" if wide else "010b")
        for i in range(0, len(text), 3):
            group = text[i:i + 3]
            bits += format(int(group), "0%db" % (1 + 3 * len(group)))
        return bits
    bits = "0010" + format(len(text), "011b" if wide else "09b")
    for i in range(0, len(text) - 1, 2):
        bits += format(ALNUM.index(text[i]) * 45 + ALNUM.index(text[i + 1]), "011b")
    if len(text) % 2:
        bits += format(ALNUM.index(text[-1]), "06b")
    return bits


def codeword_blocks(n):
    """(bottom row, right column, lying) of every codeword block in order, and the extension
    pattern blocks."""
    order, extensions = [], []
    right = (n - 8) // 4
    for strip in range(2):
        for k in range(right):
            block = (n - 1 - 4 * k, n - 1 - 2 * strip, False)
            if strip == 0 and k % 2 == 0 and 0 < k < right - 1:
                extensions.append(block)
            else:
                order.append(block)
    strips = n // 4 - 3
    pairs = n // 2
    for g in range(strips):
        for k in range(pairs):
            if g == 0 and k >= pairs - 4:
                continue
            block = (n - 1 - 2 * k - (1 if k >= pairs - 3 else 0), n - 5 - 4 * g, True)
            if k == 0 and g % 2 == 1 and g != strips - 1:
                extensions.append(block)
            else:
                order.append(block)
    for column in (8, 5, 3, 1):
        for k in range((n - 16) // 4):
            order.append((n - 9 - 4 * k, column, False))
    return order, extensions


def cells(block):
    row, col, lying = block
    w = 4 if lying else 2
    return [(row - b // w, col - b % w) for b in range(8)]


def mask_inverts(m, i, j):
    return [
        (i + j) % 2 == 0, i % 2 == 0, j % 3 == 0, (i + j) % 3 == 0,
        (i // 2 + j // 3) % 2 == 0, (i * j) % 2 + (i * j) % 3 == 0,
        ((i * j) % 2 + (i * j) % 3) % 2 == 0, ((i + j) % 2 + (i * j) % 3) % 2 == 0,
    ][m]


def format_bits(level, mask):
    data = ([1, 0, 3, 2][level] << 3) | mask
    rem = data << 10
    for i in range(14, 9, -1):
        if rem >> i & 1:
            rem ^= 0x537 << (i - 10)
    return ((data << 10) | rem) ^ 0x2825


def penalty(m):
    n = len(m)
    score = 0
    lines = [row[:] for row in m] + [[m[r][c] for r in range(n)] for c in range(n)]
    finder_a = [1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0]
    finder_b = [0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 1]
    for line in lines:
        run = 1
        for k in range(1, n + 1):
            if k < n and line[k] == line[k - 1]:
                run += 1
                continue
            if run >= 5:
                score += 3 + run - 5
            run = 1
        for k in range(n - 10):
            window = line[k:k + 11]
            score += 40 if window == finder_a else 0
            score += 40 if window == finder_b else 0
    for r in range(n - 1):
        for c in range(n - 1):
            if m[r][c] == m[r][c + 1] == m[r + 1][c] == m[r + 1][c + 1]:
                score += 3
    dark = sum(map(sum, m))
    score += 10 * (abs(dark * 100 - n * n * 50) // (n * n * 5))
    return score


def symbol(text, version, level):
    ecc, nblocks, per = BLOCKS[version][level]
    capacity = nblocks * per * 8
    bits = "0000" + segment_bits(text, version)
    assert len(bits) <= capacity
    bits += "0" * min(4, capacity - len(bits))
    bits += "0" * (-len(bits) % 8)
    data = [int(bits[i:i + 8], 2) for i in range(0, len(bits), 8)]
    pad = 0
    while len(data) < nblocks * per:
        data.append([0xEC, 0x11][pad % 2])
        pad += 1
    final = list(data)
    for b in range(nblocks):
        final += rs_remainder(data[b * per:(b + 1) * per], ecc)

    n = 17 + 4 * version
    base = [[0] * n for _ in range(n)]
    for top, left in ((0, 0), (0, n - 7), (n - 7, 0)):
        for dr in range(7):
            for dc in range(7):
                ring = dr in (0, 6) or dc in (0, 6)
                core = 2 <= dr <= 4 and 2 <= dc <= 4
                base[top + dr][left + dc] = 1 if ring or core else 0
    for i in range(8, n - 8):
        base[6][i] = base[i][6] = 1 - i % 2
    base[n - 8][8] = 1
    order, extensions = codeword_blocks(n)
    for block in extensions:
        for r, c in cells(block):
            base[r][c] = 1 if (r == n - 1 if block[2] else c == n - 1) else 0

    best = None
    for mask in range(8):
        m = [row[:] for row in base]
        for index, block in enumerate(order):
            value = final[index] if index < len(final) else 0
            for b, (r, c) in enumerate(cells(block)):
                m[r][c] = ((value >> (7 - b)) & 1) ^ (1 if mask_inverts(mask, r, c) else 0)
        f = format_bits(level, mask)
        bit = [(f >> i) & 1 for i in range(15)]
        for i in range(6):
            m[i][8] = bit[i]
        m[7][8], m[8][8], m[8][7] = bit[6], bit[7], bit[8]
        for i in range(9, 15):
            m[8][14 - i] = bit[i]
        for i in range(8):
            m[8][n - 1 - i] = bit[i]
        for i in range(8, 15):
            m[n - 15 + i][8] = bit[i]
        score = penalty(m)
        if best is None or score < best[0]:
            best = (score, m)
    return best[1]


def main():
    texts = {
        1: ["QUILLET MODEL 1 LABEL 01", "QUILLET MODEL 1 LAB", "QUILLET MODEL", "QUILLET M1"],
        14: ["".join(str(i * 7 % 10) for i in range(count)) for count in (1167, 877, 738, 498)],
    }
    for version, per_level in texts.items():
        for level, text in enumerate(per_level):
            m = symbol(text, version, level)
            name = "qr_model1_v%d_%s.txt" % (version, "LMQH"[level])
            with open(name, "w", encoding="ascii") as out:
                out.write(text + "\n")
                for row in m:
                    out.write("".join("#" if v else "." for v in row) + "\n")


if __name__ == "__main__":
    main()
