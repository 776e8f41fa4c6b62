// Page glue for the browser host: the canvas, input queues, message box and saved files.
// Event listeners only push onto queues and wake the program, which polls them from its waits
// and sleeps on a promise between polls.
Module.qv = (function () {
  const W = 640, H = 350;
  const keys = [];
  const pointer = { x: 0, y: 0, buttons: 0, latched: 0 };
  let canvas = null, context = null, image = null, restartRequested = false;
  let wake = null;  // ends the program's sleep, while it sleeps

  function woken() {
    if (wake) wake();
  }

  const named = {
    Enter: [13], Escape: [27], Backspace: [8], Tab: [9],
    ArrowUp: [0, 72], ArrowDown: [0, 80], ArrowLeft: [0, 75], ArrowRight: [0, 77],
    Home: [0, 71], End: [0, 79], PageUp: [0, 73], PageDown: [0, 81], Insert: [0, 82], Delete: [0, 83],
    F1: [0, 59], F2: [0, 60], F3: [0, 61], F4: [0, 62], F5: [0, 63],
    F6: [0, 64], F7: [0, 65], F8: [0, 66], F9: [0, 67], F10: [0, 68],
  };

  function keyCodes(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return null;
    if (named[event.key]) return named[event.key];
    if (event.key.length === 1 && event.key.charCodeAt(0) < 256) return [event.key.charCodeAt(0)];
    return null;
  }

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(window.innerWidth, window.innerHeight * 4 / 3) * ratio;
    const whole = Math.floor(room / W);
    const width = (whole >= 1 ? whole * W : room) / ratio;
    canvas.style.width = width + 'px';
    canvas.style.height = width * 3 / 4 + 'px';
    canvas.style.imageRendering = whole >= 1 ? 'pixelated' : 'auto';
  }

  function place(event) {
    const rect = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - rect.left) * W / rect.width);
    const y = Math.floor((event.clientY - rect.top) * H / rect.height);
    pointer.x = Math.max(0, Math.min(W - 1, x));
    pointer.y = Math.max(0, Math.min(H - 1, y));
  }

  function attach() {
    canvas = document.getElementById('screen');
    context = canvas.getContext('2d');
    image = context.createImageData(W, H);
    fit();
    window.addEventListener('resize', fit);
    document.addEventListener('keydown', (event) => {
      const codes = keyCodes(event);
      if (!codes) return;
      event.preventDefault();
      keys.push(codes);
      woken();
    });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.addEventListener('mousedown', (event) => {
      event.preventDefault();
      place(event);
      const bit = event.button === 2 ? 2 : event.button === 0 ? 1 : 0;
      pointer.buttons |= bit;
      pointer.latched |= bit;  // a click within a wait shorter than one poll is still seen once
      woken();
    });
    document.addEventListener('mousemove', (event) => { if (canvas) place(event); });
    document.addEventListener('mouseup', (event) => {
      place(event);
      pointer.buttons &= event.button === 2 ? ~2 : event.button === 0 ? ~1 : ~0;
      woken();
    });
    document.getElementById('restart').addEventListener('click', () => { restartRequested = true; });
  }

  // Input waits begun so far: a test sends its next key only once the program waits for it.
  let waits = 0;
  window.quorvellanWaits = () => waits;

  // The program's visible text, for tests: 25 rows.
  window.quorvellanScreenText = () =>
    UTF8ToString(Module._quorvellan_screen_text()).split('\n').slice(0, 25);

  return {
    attach,
    // A press that came and went while the program was busy goes with the queued keys: only a
    // button still held reaches the new wait.
    waitReady() {
      waits += 1;
      pointer.latched = 0;
    },
    nextKey() { return keys.length ? keys.shift() : null; },
    // Resolves when a key or a button comes, or after `ms` milliseconds unless it is negative;
    // at once when a key already waits.
    nextEvent(ms) {
      if (keys.length) return Promise.resolve();
      return new Promise((resolve) => {
        const timer = ms >= 0 ? setTimeout(() => wake(), ms) : null;
        wake = () => {
          wake = null;
          clearTimeout(timer);
          resolve();
        };
      });
    },
    // Buttons down now or pressed since the last read: bit 0 left, bit 1 right.
    readPointer() {
      const buttons = pointer.buttons | pointer.latched;
      pointer.latched = 0;
      return buttons;
    },
    pointer,
    showPointer(visible) { canvas.style.cursor = visible ? 'default' : 'none'; },
    draw(rgba) {
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
    },
    ended(message) {
      document.getElementById('ended-text').textContent = message;
      document.getElementById('ended').hidden = false;
      restartRequested = false;
    },
    takeRestart() {
      if (!restartRequested) return false;
      restartRequested = false;
      document.getElementById('ended').hidden = true;
      return true;
    },
  };
})();
