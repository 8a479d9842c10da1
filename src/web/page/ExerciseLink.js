// An exercise in a link: the data and the page's settings in its fragment,
// #data=…&lang=ru&style=readable&format=table&rows=jobs&method=neh&hide=1, the data as the
// base64url of their UTF-8 text, with or without its padding. A setting of a name or value the
// page does not know is passed over, and the page keeps its own. Data over 16 KiB go in no
// link, and a link that holds more is not read.
class ExerciseLink {
  static largest = 16 * 1024;  // bytes of the data's UTF-8

  // The values each setting takes, by its name in the fragment.
  static settings = {
    lang: ['ru', 'en'],
    style: ['readable', 'seed'],
    format: ['seed', 'table'],
    rows: ['jobs', 'machines'],
    method: PageCore.methods,
  };

  static encode(bytes) {
    let binary = '';
    for (const byte of bytes) binary += String.fromCharCode(byte);
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  // The bytes of base64url text; null when it is none.
  static decode(text) {
    const bare = text.replace(/={1,2}$/, '');
    const padded = bare.length !== text.length;
    if (!/^[A-Za-z0-9_-]*$/.test(bare) || bare.length % 4 === 1 || (padded && text.length % 4 !== 0)) return null;
    const base64 = bare.replace(/-/g, '+').replace(/_/g, '/') + '='.repeat((4 - (bare.length % 4)) % 4);
    return Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  }

  // {data, fault, settings, hide} of the fragment: the data's text, or null when it holds none
  // that reads; the name of the page's text that says why its data do not read, or ''; the
  // settings it gives that the page knows, by name; and whether it hides the solution.
  static read(fragment) {
    const link = {data: null, fault: '', settings: {}, hide: false};
    for (const part of fragment.replace(/^#/, '').split('&')) {
      const equals = part.indexOf('=');
      if (equals < 0) continue;
      const name = part.slice(0, equals);
      let value;
      try {
        value = decodeURIComponent(part.slice(equals + 1));
      } catch (error) {
        continue;  // a stray "%": a value that means nothing
      }
      if (name === 'data') {
        Object.assign(link, ExerciseLink.readData(value));
      } else if (name === 'hide') {
        if (value === '1') link.hide = true;
      } else if (Object.hasOwn(ExerciseLink.settings, name) && ExerciseLink.settings[name].includes(value)) {
        link.settings[name] = value;
      }
    }
    return link;
  }

  static readData(value) {
    const bytes = ExerciseLink.decode(value);
    if (bytes === null) return {data: null, fault: 'linkDataUnreadable'};
    if (bytes.length > ExerciseLink.largest) return {data: null, fault: 'linkDataTooLarge'};
    try {
      return {data: new TextDecoder('utf-8', {fatal: true}).decode(bytes), fault: ''};
    } catch (error) {
      return {data: null, fault: 'linkDataUnreadable'};
    }
  }

  // The fragment of the text and the settings, those that are null left out, with hide=1 when
  // `hide`; null when the text is too large for a link.
  static fragment(text, settings, hide) {
    const bytes = new TextEncoder().encode(text);
    if (bytes.length > ExerciseLink.largest) return null;
    const values = [['data', ExerciseLink.encode(bytes)], ...Object.entries(settings).filter(([, value]) => value)];
    if (hide) values.push(['hide', '1']);
    return '#' + values.map(([name, value]) => `${name}=${value}`).join('&');
  }
}
